/*
 * Edits the design's text items in pairs: a drawn tab strip selects the pair, two boxes hold its
 * upper and lower text, and typing goes into the design as it happens. The selected pair in
 * state_.working ties the parts together: the keys, boxes, gap slider, Font, Highlight, Shadow and
 * Undo read it at the moment they act. The constructor builds the controls once; open() lays them
 * out and runs the set-up whenever the dialog is not visible. Texts put into the boxes by code are
 * loaded under loadingBox_, so that the change handler does not take them for typing.
 */
#include "text/ui/TextDialog.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <stdexcept>

#include "help/HelpFile.h"
#include "model/Numeric.h"
#include "model/StepError.h"
#include "platform/QtColor.h"
#include "platform/widgets/AccessibleControl.h"
#include "platform/widgets/DialogKeys.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/GroupFrame.h"
#include "platform/widgets/KeyShortcut.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TabOrder.h"
#include "platform/widgets/TwipsPerPixel.h"
#include "text/BoxLineBreaks.h"
#include "text/GuardedSteps.h"
#include "text/TextControlNames.h"
#include "text/TextKeys.h"
#include "text/ui/RefusalHint.h"
#include "text/ui/TabTextMeasure.h"
#include "text/ui/TextEditingHost.h"

namespace lumivane {
namespace {

constexpr RgbColor kUpperTextBack{255, 255, 192};
// Both the drawing and the measuring of the tabs use this font; with two different fonts the click
// test would no longer match the captions on screen.
const FontSpec kControlFont{"Arial", 8.25};

QString qText(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// Qt::CustomizeWindowHint turns off the default title bar parts, so the title, system menu and
// close button have to be asked for one by one.
TextDialog::TextDialog(AppState& state, TextDialogValues& values, TextEditingHost& host, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), values_(values), host_(host) {
    setObjectName(QStringLiteral("frmText"));
    setWindowTitle(QStringLiteral("Add Text"));
    setFont(arial(9));
    createControls();
}

void TextDialog::createControls() {
    const auto button = [this](const QString& caption, QWidget* parent, const QString& name) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setFont(arial(8.25));
        b->setAutoDefault(false);
        return b;
    };

    // The surface is still undrawn here; the tabs appear when setUp has placed the control and
    // called drawTextTabs.
    tabBase_ = new PictureBox(this, 0, rgbOf(palette().color(QPalette::Button)));
    tabBase_->setObjectName(QStringLiteral("picTabBase"));
    // Without tracking, Qt sends moves only while a button is held, and eventFilter would miss the
    // pointer passing over the strip.
    tabBase_->setMouseTracking(true);
    tabBase_->installEventFilter(this);
    connect(tabBase_, &PictureBox::clicked, this, [this](QPointF at) {
        // tabClicked takes the click's place from values_, not as an argument, so it must be
        // stored before the call.
        values_.tabMouseX = rnd(at.x());
        values_.tabMouseY = rnd(at.y());
        tabClicked();
    });

    // The name is left empty because it depends on the selected tab; drawTextTabs sets it at each
    // drawing.
    makeAccessible(*tabBase_, QAccessible::PageTabList, QString(), false);
    // The keys walk the drawn tabs as a click on one selects it.
    for (const int step : {1, -1}) {
        connect(keyShortcut(step > 0 ? kNextTextTabKeys : kPreviousTextTabKeys, this), &QShortcut::activated, this,
                [this, step] { selectPair(steppedPair(state_.working.selectedTextPair, values_.tabCount, step)); });
    }

    textFrame_ = makeGroupFrame(QStringLiteral("Upper/Lower Text"), tabBase_, QStringLiteral("Frame1"));
    for (int k = 0; k < 2; ++k) {
        auto* box = new QPlainTextEdit(textFrame_);
        box->setObjectName(QStringLiteral("txtText(%1)").arg(k));
        box->setFont(arial(8.25));
        // Tab moves on to the next control instead of typing a tab character, which the tab order
        // set below relies on.
        box->setTabChangesFocus(true);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A scroll area receives its mouse presses on the viewport, so the filter goes there, and
        // eventFilter compares with the viewport too.
        box->viewport()->installEventFilter(this);
        connect(box, &QPlainTextEdit::textChanged, this, [this, k] { boxChanged(k); });
        box->setAccessibleName(qText(textBoxName(k)));
        texts_[static_cast<std::size_t>(k)] = box;
        auto* font = button(QStringLiteral("Font"), textFrame_, QStringLiteral("cmdFont(%1)").arg(k));
        font->setAccessibleName(qText(fontButtonName(k)));
        connect(font, &QPushButton::clicked, this, [this, k] { fontClicked(k); });
        fonts_[static_cast<std::size_t>(k)] = font;
    }
    // The palette is copied, changed and set again, so only the upper box gets the coloured
    // background.
    QPalette yellow = texts_[0]->palette();
    yellow.setColor(QPalette::Base, QColor(kUpperTextBack.red, kUpperTextBack.green, kUpperTextBack.blue));
    texts_[0]->setPalette(yellow);

    lowerFrame_ = makeGroupFrame(QStringLiteral("Set Lower Text as...."), textFrame_, QStringLiteral("Frame2"));
    undo_ = button(QStringLiteral("Undo"), lowerFrame_, QStringLiteral("cmdUndo"));
    highlight_ = button(QStringLiteral("Highlight"), lowerFrame_, QStringLiteral("cmdHighlight"));
    shadow_ = button(QStringLiteral("Shadow"), lowerFrame_, QStringLiteral("cmdShadow"));
    offsetLabel_ = new QLabel(QStringLiteral("Offset"), lowerFrame_);
    offsetLabel_->setObjectName(QStringLiteral("Label1"));
    offsetLabel_->setFont(arial(8.25));
    offsetLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    gap_ = new Slider(Qt::Horizontal, lowerFrame_);
    gap_->setObjectName(QStringLiteral("sliGap"));
    gap_->setRange(kMinLowerTextOffset, kMaxLowerTextOffset);
    gap_->setSingleStep(1);
    gap_->setPageStep(1);
    gap_->setAccessibleName(offsetLabel_->text());
    connect(undo_, &QPushButton::clicked, this, [this] { undoClicked(); });
    connect(highlight_, &QPushButton::clicked, this, [this] { copyToLower(LowerTextPlacement::Highlight); });
    connect(shadow_, &QPushButton::clicked, this, [this] { copyToLower(LowerTextPlacement::Shadow); });
    // Connected after the range is set, so preparing the slider cannot write an offset. The value
    // goes to whichever pair is selected at that moment, and the check keeps a pair outside the
    // items from indexing the offsets.
    connect(gap_, &Slider::changed, this, [this] {
        const int pair = state_.working.selectedTextPair;
        if (pair >= 0 && pair < textItemCount / 2)
            state_.working.lowerTextOffset[static_cast<std::size_t>(pair)] = static_cast<std::int16_t>(gap_->position());
    });

    ok_ = button(QStringLiteral("OK"), this, QStringLiteral("cmdOK"));
    close_ = button(QStringLiteral("Close"), this, QStringLiteral("cmdCancel"));
    help_ = button(QStringLiteral("&Help"), this, QStringLiteral("cmdHelp"));
    // The handler leaves the dialog open itself; the texts are already in the design by now, put
    // there by boxChanged.
    connect(ok_, &QPushButton::clicked, this, [this] { host_.applyTextItems(); });
    connect(close_, &QPushButton::clicked, this, [this] { closeClicked(); });
    connect(help_, &QPushButton::clicked, this, [this] { host_.showHelp(this, textDialogHelp()); });
    // Enter on these acts as a click and goes no further.
    for (QPushButton* b : {ok_, undo_, close_}) b->installEventFilter(this);

    // Tab in the order the dialog is read: each box with its Font button, the
    // lower text's commands, then the dialog's buttons.
    chainTabOrder({texts_[0], fonts_[0], texts_[1], fonts_[1], undo_, highlight_, shadow_, gap_, ok_, close_, help_});

    // Says what a text box refused; it stands over the dialog for a while.
    hint_ = new RefusalHint(this);
}

// The scale is read from the working state at each call, so a changed scale takes effect at the
// next layout without anything to reset.
QRect TextDialog::toPixels(const TwipRect& rect) const {
    return twipsToPixels(rect, TwipScale::of(state_.working));
}

// Each rectangle is relative to its own container, so the order of these calls does not matter.
// The tab base is absent because setUp places it in a guarded step.
void TextDialog::layOut() {
    const TextDialogLayout& l = layout_;
    setFixedSize(toPixels({0, 0, l.clientWidth, l.clientHeight}).size());
    textFrame_->setGeometry(toPixels(l.textFrame));
    texts_[0]->setGeometry(toPixels(l.upperText));
    texts_[1]->setGeometry(toPixels(l.lowerText));
    fonts_[0]->setGeometry(toPixels(l.upperFont));
    fonts_[1]->setGeometry(toPixels(l.lowerFont));
    lowerFrame_->setGeometry(toPixels(l.lowerFrame));
    undo_->setGeometry(toPixels(l.undo));
    highlight_->setGeometry(toPixels(l.highlight));
    shadow_->setGeometry(toPixels(l.shadow));
    offsetLabel_->setGeometry(toPixels(l.offsetLabel));
    gap_->setGeometry(toPixels(l.gap));
    ok_->setGeometry(toPixels(l.ok));
    close_->setGeometry(toPixels(l.close));
    help_->setGeometry(toPixels(l.help));
}

void TextDialog::open(const ConsoleGeometry& console) {
    // An open dialog is only brought forward, as it is.
    if (!isVisible()) {
        // A refusal still showing from before the dialog was closed would otherwise reappear with
        // it.
        hint_->hide();
        layOut();
        setUp(console);
    }
    show();
    raise();
    activateWindow();
}

// The set-up as the dialog's creation runs it: a failing step is reported
// and ends the set-up, and the dialog opens as far as it got.
void TextDialog::setUp(const ConsoleGeometry& console) {
    const TwipScale scale = TwipScale::of(state_.working);
    // The lambdas capture by reference, which holds because the steps run before this function
    // returns. Several steps share one code, so the message names a group of steps rather than the
    // exact one.
    const std::vector<GuardedStep<StepError>> steps = {
        {StepError::TextDialog001, [&] {
             const TwipPoint at = textDialogPlace(console);
             move(scale.toPixelsX(at.left), scale.toPixelsY(at.top));
         }},
        {StepError::TextDialog001, [&] { values_.tabCount = countTabs(kTextTabCaptions); }},
        {StepError::TextDialog001, [&] { tabBase_->place(toPixels(layout_.tabBase)); }},
        {StepError::TextDialog001, [&] { drawTextTabs(1); }},
        {StepError::TextDialog002, [&] {
             // The pair is set before the slider moves, because the slider's handler writes to the
             // selected pair: the other way round, the first pair's offset could land in the pair
             // selected earlier. The at() calls throw on a missing entry, which the guard turns
             // into this step's message.
             state_.working.selectedTextPair = 0;
             gap_->setPosition(state_.working.lowerTextOffset.at(0));
             showBoxText(0, state_.design.textItems.at(0).text);
             showBoxText(1, state_.design.textItems.at(1).text);
         }},
    };
    if (const auto failed = runGuardedSteps(steps)) host_.reportFailure(this, qText(stepMessage(*failed)));
}

// `selected` counts from 1, as the strip's drawing does, while pairs count from 0; hence the
// selected - 1 for the name.
void TextDialog::drawTextTabs(int selected) {
    QImageSurface& surface = tabBase_->surface();
    surface.setFont(kControlFont);
    const QPalette& p = palette();
    // The members are filled by position: light, shadow, dark, face. Swapping two lines would
    // still compile and only change the colours.
    const TabColors colors{rgbOf(p.color(QPalette::Light)), rgbOf(p.color(QPalette::Mid)),
                           rgbOf(p.color(QPalette::WindowText)), rgbOf(p.color(QPalette::Button))};
    // The namespace is spelt out because the member function of the same name hides the free one.
    tabStrip_ = lumivane::drawTextTabs(surface, TabTextMeasure(surface, kControlFont), kTextTabCaptions, selected, colors);
    // Kept for tabClicked, whose hit test needs the width the tabs were last drawn with.
    values_.tabWidth = tabStrip_.tabWidth;
    tabBase_->setAccessibleName(qText(textTabsName(selected - 1, values_.tabCount)));
    tabBase_->update();
}

void TextDialog::tabClicked() {
    // Measured again at the click, in the font the tabs are drawn in; it limits how far down the
    // strip a click counts. A click that meets no tab leaves the selection as it is.
    const double lineHeight = TabTextMeasure(tabBase_->surface(), kControlFont).textHeight(kTextTabCaptions);
    const auto tab = tabAt(values_.tabMouseX, values_.tabMouseY, lineHeight, values_.tabWidth, values_.tabCount);
    if (tab) selectPair(*tab);
}

// Takes a pair counted from 0: pair 2 raises tab 3 and shows items 4 and 5. The pair must have
// both items and an offset, since at() throws otherwise and no guard surrounds this call.
void TextDialog::selectPair(int pair) {
    // Stored before the slider is moved below, so that a change the slider reports is written to
    // the new pair and not to the one being left.
    state_.working.selectedTextPair = static_cast<std::int16_t>(pair);
    drawTextTabs(pair + 1);
    showBoxText(0, state_.design.textItems.at(static_cast<std::size_t>(2 * pair)).text);
    showBoxText(1, state_.design.textItems.at(static_cast<std::size_t>(2 * pair + 1)).text);
    gap_->setPosition(state_.working.lowerTextOffset.at(static_cast<std::size_t>(pair)));
    texts_[0]->setFocus();
}

// Loading a box shows the item's text; it does not write it back.
void TextDialog::showBoxText(int k, const std::string& itemText) {
    // setPlainText emits textChanged before it returns, so the flag is up exactly while boxChanged
    // must ignore the signal.
    loadingBox_ = true;
    texts_[static_cast<std::size_t>(k)]->setPlainText(qText(boxTextFromItem(itemText)));
    loadingBox_ = false;
}

void TextDialog::boxChanged(int k) {
    if (loadingBox_) return;
    QPlainTextEdit* box = texts_[static_cast<std::size_t>(k)];
    // The cursor is passed along because taking characters out before it shifts its place in the
    // kept text.
    const StorableTyping typing = keepStorableTyping(box->toPlainText(), box->textCursor().position());
    if (typing.refusedAny()) {
        // Put back only what a design file can hold, the cursor where it was.
        loadingBox_ = true;
        box->setPlainText(typing.kept);
        loadingBox_ = false;
        // setPlainText sends the cursor to the start, so it is placed again afterwards. A refused
        // character typed after "ab" leaves it at 2, behind the "b".
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(typing.cursor);
        box->setTextCursor(cursor);
        hint_->showBelow(box, typing.hint);
    }
    // Pair 3 with the lower box, k = 1, gives item 7. An index outside the items is dropped
    // without storing.
    const int item = 2 * state_.working.selectedTextPair + k;
    if (item < 0 || item >= textItemCount) return;
    // The kept text is stored, not the box's first content, so refused characters do not reach the
    // design.
    state_.design.textItems[static_cast<std::size_t>(item)].text = itemTextFromBox(typing.kept.toStdString());
}

// The next pick in the colour picker colours this item; the picker's display stays.
void TextDialog::boxClicked(int k) {
    // Runs on a mouse press in a box, before the box itself handles the press.
    state_.working.colorTarget = TargetTextColor;
    state_.working.selectedTextItem = static_cast<std::int16_t>(k + 2 * state_.working.selectedTextPair);
}

void TextDialog::fontClicked(int k) {
    // The item is handed over first, because the font dialog fills itself for the text item
    // selected when it opens.
    host_.pointPickerAt(TargetTextColor, 2 * state_.working.selectedTextPair + k);
    host_.openFontDialog();
}

void TextDialog::copyToLower(LowerTextPlacement placement) {
    const int pair = state_.working.selectedTextPair;
    // With the upper item at 10, 20 and the slider at 3, Highlight puts the lower one at 7, 17 and
    // Shadow at 13, 23. Each copy saves the lower item anew, so Undo goes back one copy only.
    if (!copyUpperToLower(state_.design, values_.lowerTextUndo, pair, gap_->position(), placement)) return;
    // Only the lower box is reloaded, as the copy leaves the upper item untouched.
    showBoxText(1, state_.design.textItems[static_cast<std::size_t>(2 * pair + 1)].text);
}

void TextDialog::undoClicked() {
    const int pair = state_.working.selectedTextPair;
    // Nothing is saved before the first copy, and then the box stays as it is. The saved item
    // lives in values_, so closing the dialog does not lose it.
    if (!undoLowerText(state_.design, values_.lowerTextUndo, pair)) return;
    showBoxText(1, state_.design.textItems[static_cast<std::size_t>(2 * pair + 1)].text);
}

void TextDialog::closeClicked() {
    state_.working.textDialogOpen = false;
    unload();
}

// The frame's close box: the user is done with the dialog.
void TextDialog::closeEvent(QCloseEvent* event) {
    state_.working.textDialogOpen = false;
    // Accepting lets Qt hide the window; the next open() finds it invisible and sets it up again
    // from the first pair.
    event->accept();
}

// Esc presses Close; it reaches here from whichever control has the focus.
void TextDialog::keyPressEvent(QKeyEvent* event) {
    if (isPlainEscape(event)) {
        closeClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TextDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tabBase_ && event->type() == QEvent::MouseMove) {
        // The event counts from the control's outer corner, the tabs from inside the border: with
        // a border of 2, a pointer at 50, 12 is stored as 48, 10.
        const QPointF at = static_cast<QMouseEvent*>(event)->position() - QPointF(tabBase_->borderWidth(), tabBase_->borderWidth());
        values_.tabMouseX = rnd(at.x());
        values_.tabMouseY = rnd(at.y());
    } else if (event->type() == QEvent::MouseButtonPress) {
        // The press is only noted, not consumed, so the box still receives it and places its
        // cursor.
        for (int k = 0; k < 2; ++k)
            if (watched == texts_[static_cast<std::size_t>(k)]->viewport()) boxClicked(k);
    } else if (clickButtonOnEnter(watched, event)) {
        // Returning true stops the key here, so Enter does not act a second time further on.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lumivane
