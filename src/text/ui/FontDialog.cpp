/*
 * Lets the user choose name, size and styles for the selected text item and shows the choice in a
 * sample. Opening a closed dialog places it, fills the font list and then the fields; opening one
 * that is already open only refills the fields. List picks and style clicks change the controls
 * and the sample, while the design is written only by OK, which reads the controls and not the
 * sample. The set-up runs as guarded steps, so a step that throws is reported and the window is
 * shown all the same. The controls are built once, and a flag tells the next opening whether to
 * set up again.
 */
#include "text/ui/FontDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

#include "model/Numeric.h"
#include "model/StepError.h"
#include "platform/SurfaceText.h"
#include "platform/widgets/DialogKeys.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/GroupFrame.h"
#include "platform/widgets/TwipsPerPixel.h"
#include "text/FontChoice.h"
#include "text/GuardedSteps.h"
#include "text/ui/RefusalHint.h"
#include "text/ui/TextEditingHost.h"

namespace lumivane {
namespace {

constexpr const char* kSampleText = "AaBbYyZz0123";

// Styles are stored as 16-bit numbers, and any value but zero means set.
bool flag(std::int16_t value) { return value != 0; }

}  // namespace

QStringList FontDialog::screenFonts() { return QFontDatabase::families(); }

FontDialog::FontDialog(AppState& state, FontNameCache& fonts, TextEditingHost& host, QWidget* owner, FontReader reader)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), fonts_(fonts), host_(host), reader_(std::move(reader)) {
    setObjectName(QStringLiteral("frmFont"));
    setWindowTitle(QStringLiteral("Font and Color"));
    setFont(arial(9));
    createControls();
}

void FontDialog::createControls() {
    const auto label = [](const QString& caption, QWidget* parent, const char* name) {
        auto* l = new QLabel(caption, parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(arial(8.25));
        return l;
    };
    const auto combo = [](QWidget* parent, const char* name) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setFont(arial(8.25));
        // Must come before the lines below, since a box that is not editable has no line edit. It
        // also lets the user enter a name or size that is not in the list.
        c->setEditable(true);
        // Qt gives the edit field and the drop-down list the application's
        // font, not the box's; they take the box's like every other control.
        c->lineEdit()->setFont(c->font());
        c->view()->setFont(c->font());
        // Typing never adds to the list.
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    const auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(arial(8.25));
        b->setAutoDefault(false);
        b->installEventFilter(this);
        return b;
    };

    // Each control's parent is the container that its layout rectangle is relative to, so a change
    // of parent needs a change of rectangle.
    settingsFrame_ = makeGroupFrame(QStringLiteral("Font Settings"), this, QStringLiteral("Frame1"));
    nameLabel_ = label(QStringLiteral("Font Name"), settingsFrame_, "Label5");
    names_ = combo(settingsFrame_, "cboFonts");
    sizeLabel_ = label(QStringLiteral("Font Size"), settingsFrame_, "Label1");
    sizes_ = combo(settingsFrame_, "cboSize");
    for (const std::string_view size : kFontSizeList)
        sizes_->addItem(QString::fromLatin1(size.data(), static_cast<qsizetype>(size.size())));
    // activated comes only from a pick by the user, also when the same entry is picked again, so
    // filling the list in code does not start the handler.
    connect(names_, &QComboBox::activated, this, [this](int index) { nameChosen(index); });
    // Typed as the text boxes are: what a design file cannot hold is refused with a hint.
    connect(names_->lineEdit(), &QLineEdit::textEdited, this, [this] { keepNameStorable(); });
    connect(sizes_, &QComboBox::activated, this, [this](int index) { sizeChosen(index); });

    styleFrame_ = makeGroupFrame(QStringLiteral("Style"), settingsFrame_, QStringLiteral("Frame2"));
    // This order fixes what the indexes 0 to 3 mean; layOut, fill, styleClicked and okClicked all
    // rely on it.
    const char* captions[4] = {"Bold", "Italic", "Underline", "Strike Through"};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(captions[i]), styleFrame_);
        box->setObjectName(QStringLiteral("chkStyle(%1)").arg(i));
        box->setFont(arial(8.25));
        // clicked is not sent by setChecked, so filling the boxes in code leaves the sample alone.
        connect(box, &QCheckBox::clicked, this, [this, i] { styleClicked(i); });
        styles_[static_cast<std::size_t>(i)] = box;
    }

    // The sample box in the system's window colours, the sample in the chosen font.
    sampleBox_ = new QWidget(this);
    sampleBox_->setObjectName(QStringLiteral("Picture1"));
    sampleBox_->setAutoFillBackground(true);
    sampleBox_->setBackgroundRole(QPalette::Base);
    sampleText_ = new QLabel(QString::fromLatin1(kSampleText), sampleBox_);
    sampleText_->setObjectName(QStringLiteral("lblSample"));
    sampleText_->setAlignment(Qt::AlignCenter);
    sampleText_->setForegroundRole(QPalette::Text);

    nameHint_ = new RefusalHint(this);

    ok_ = button(QStringLiteral("OK"), "cmdOK");
    cancel_ = button(QStringLiteral("Cancel"), "cmdCancel");
    help_ = button(QStringLiteral("&Help"), "cmdHelp");
    connect(ok_, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { unload(); });
    connect(help_, &QPushButton::clicked, this, [this] { host_.showHelp(this, fontDialogHelp()); });
}

QRect FontDialog::toPixels(const TwipRect& rect) const {
    // The scale is taken from the working state at each call, so a layout follows the scale in
    // force at that moment.
    return twipsToPixels(rect, TwipScale::of(state_.working));
}

void FontDialog::layOut() {
    const FontDialogLayout& l = layout_;
    setFixedSize(toPixels({0, 0, l.clientWidth, l.clientHeight}).size());
    settingsFrame_->setGeometry(toPixels(l.settingsFrame));
    nameLabel_->setGeometry(toPixels(l.nameLabel));
    names_->setGeometry(toPixels(l.names));
    sizeLabel_->setGeometry(toPixels(l.sizeLabel));
    sizes_->setGeometry(toPixels(l.sizes));
    styleFrame_->setGeometry(toPixels(l.styleFrame));
    styles_[0]->setGeometry(toPixels(l.bold));
    styles_[1]->setGeometry(toPixels(l.italic));
    styles_[2]->setGeometry(toPixels(l.underline));
    styles_[3]->setGeometry(toPixels(l.strikethrough));
    sampleBox_->setGeometry(toPixels(l.sampleBox));
    ok_->setGeometry(toPixels(l.ok));
    cancel_->setGeometry(toPixels(l.cancel));
    help_->setGeometry(toPixels(l.help));
}

void FontDialog::openForSelectedItem(const ConsoleGeometry& console) {
    if (!loaded_) {
        loaded_ = true;
        // A hint still showing when the dialog was closed would otherwise come back with it.
        nameHint_->hide();
        layOut();
        setUp(console);
    } else {
        fill();
    }
    // An open dialog may lie behind other windows, so it is also raised and made active.
    show();
    raise();
    activateWindow();
}

void FontDialog::unload() {
    // hide() sends no close event, so the flag that makes the next opening set up again is cleared
    // here as well as in closeEvent.
    loaded_ = false;
    hide();
}

void FontDialog::setUp(const ConsoleGeometry& console) {
    const TwipScale scale = TwipScale::of(state_.working);
    // The steps hold references to the scale and the console, so they must run before this
    // function returns.
    const std::vector<GuardedStep<StepError>> first = {
        {StepError::FontDialog001, [&] {
             const TwipPoint at = fontDialogPlace(console);
             move(scale.toPixelsX(at.left), scale.toPixelsY(at.top));
         }},
        {StepError::FontDialog002, [&] {
             if (fonts_.cached) return;
             // An earlier set-up may have read names and then ended before they counted as cached;
             // clearing keeps them from being listed twice.
             fonts_.names.clear();
             for (const QString& name : reader_()) fonts_.names.push_back(name.toStdString());
         }},
        {StepError::FontDialog003, [&] {
             // The list keeps itself sorted, as a sorted list box does: without regard to case.
             QStringList sorted;
             // Sorting works on a copy, so the cache keeps the platform's order.
             for (const std::string& name : fonts_.names) sorted.append(QString::fromStdString(name));
             // "arial" comes before "Beta" here, though plain character codes would put it after.
             // Names that differ only in case keep the order they were read in.
             std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
                 return QString::compare(a, b, Qt::CaseInsensitive) < 0;
             });
             names_->clear();
             // Adding to an emptied box selects its first name; fill() then puts the item's own
             // name in the field.
             names_->addItems(sorted);
         }},
    };
    if (const auto failed = runGuardedSteps(first)) {
        host_.reportFailure(this, QString::fromStdString(stepMessage(*failed)));
        // The fields are not filled after a failure here, so they keep what they showed before.
        return;
    }
    fill();
}

// Steps 4 to 10 of the set-up; refilling an open dialog repeats them. The
// names count as read only once a set-up has run to its end.
void FontDialog::fill() {
    const auto item = [this]() -> const TextItem& {
        // at() throws for an index outside the items, which the running step turns into a reported
        // failure.
        return state_.design.textItems.at(static_cast<std::size_t>(state_.working.selectedTextItem));
    };
    const std::vector<GuardedStep<StepError>> steps = {
        {StepError::FontDialog004, [&] {
             // The field takes text that is not in the list, so an item whose font is not
             // installed still shows its name.
             names_->setEditText(QString::fromStdString(item().fontName));
             sizes_->setEditText(QString::fromStdString(sizeFieldText(item().fontSize)));
         }},
        {StepError::FontDialog005, [&] {
             const TextItem& t = item();
             const std::array<std::int16_t, 4> flags = {t.bold, t.italic, t.underline, t.strikethrough};
             for (std::size_t i = 0; i < 4; ++i) styles_[i]->setChecked(flag(flags[i]));
         }},
        {StepError::FontDialog006, [&] { sample_.name = item().fontName; }},
        {StepError::FontDialog007, [&] {
             // A font needs a positive size.
             if (item().fontSize <= 0) throw std::invalid_argument("font size");
             sample_.size = item().fontSize;
         }},
        {StepError::FontDialog008, [&] {
             const TextItem& t = item();
             sample_.bold = flag(t.bold);
             sample_.italic = flag(t.italic);
             sample_.underline = flag(t.underline);
             sample_.strikethrough = flag(t.strikethrough);
         }},
        {StepError::FontDialog009, [&] { showSample(); }},
        {StepError::FontDialog010, [&] { fonts_.cached = true; }},
    };
    if (const auto failed = runGuardedSteps(steps)) {
        std::string detail;
        // Only the size step adds a detail, the size it refused. The fields and the sample's name
        // were set before it and stay; the sample is not redrawn.
        if (*failed == StepError::FontDialog007) detail = numberText(item().fontSize);
        host_.reportFailure(this, QString::fromStdString(stepMessage(*failed, detail)));
    }
}

// Runs for a pick from the list. Typing reaches only keepNameStorable, so it does not change the
// sample.
void FontDialog::nameChosen(int index) {
    if (index < 0) return;
    names_->setEditText(names_->itemText(index));
    // A listed name may hold characters a design file cannot keep, too.
    keepNameStorable();
    // Read back from the field after the filtering, so the sample takes the name that OK would
    // read and not the raw list entry.
    sample_.name = names_->currentText().toStdString();
    showSample();
}

void FontDialog::keepNameStorable() {
    QLineEdit* field = names_->lineEdit();
    const StorableTyping typing = keepStorableTyping(field->text(), field->cursorPosition());
    // Leaves the field untouched when nothing was refused, because setText would clear its undo
    // history.
    if (!typing.refusedAny()) return;
    // setText does not send textEdited, so this handler is not called again. It also moves the
    // cursor to the end, which is why the cursor is set afterwards.
    field->setText(typing.kept);
    field->setCursorPosition(typing.cursor);
    nameHint_->showBelow(names_, typing.hint);
}

void FontDialog::sizeChosen(int index) {
    if (index < 0) return;
    sizes_->setEditText(sizes_->itemText(index));
    // The sample shows the size that OK would store.
    sample_.size = fontSizeFromField(sizes_->currentText().toStdString());
    showSample();
}

void FontDialog::styleClicked(int index) {
    const bool ticked = styles_[static_cast<std::size_t>(index)]->isChecked();
    switch (index) {
        case 0: sample_.bold = ticked; break;
        case 1: sample_.italic = ticked; break;
        case 2: sample_.underline = ticked; break;
        // Index 3, Strike Through; the boxes are connected with 0 to 3 only.
        default: sample_.strikethrough = ticked; break;
    }
    showSample();
}

// The sample in its font, sized to its text and centred in its box.
void FontDialog::showSample() {
    // The order matters: adjustSize measures the text in the font just set, and centring needs the
    // size that results.
    sampleText_->setFont(qFontFor(sample_));
    sampleText_->adjustSize();
    centreSample();
}

void FontDialog::centreSample() {
    // All four sizes are in pixels. A box 305 wide and a sample 101 wide give a left of 102.
    const SamplePlace at =
        centredSample(sampleBox_->width(), sampleBox_->height(), sampleText_->width(), sampleText_->height());
    sampleText_->move(at.left, at.top);
}

void FontDialog::okClicked() {
    const int t = state_.working.selectedTextItem;
    // With no valid item selected nothing is written, but the dialog still closes.
    if (t >= 0 && t < textItemCount) {
        FontFields fields;
        // Name and size come from the edit fields, so typed text counts even though the sample
        // never showed it.
        fields.name = names_->currentText().toStdString();
        fields.size = sizes_->currentText().toStdString();
        for (std::size_t i = 0; i < 4; ++i) fields.styles[i] = styles_[i]->isChecked();
        applyFontFields(state_.design.textItems[static_cast<std::size_t>(t)], fields);
    }
    unload();
}

void FontDialog::closeEvent(QCloseEvent* event) {
    // Closing from the title bar arrives here without passing through unload(), so the flag is
    // cleared here too.
    loaded_ = false;
    event->accept();
}

// Esc presses Cancel; it reaches here from whichever control has the focus.
void FontDialog::keyPressEvent(QKeyEvent* event) {
    if (isPlainEscape(event)) {
        unload();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FontDialog::eventFilter(QObject* watched, QEvent* event) {
    // Help is filtered as well but left out of this test, so Enter on it goes on to Qt's own
    // handling.
    if ((watched == ok_ || watched == cancel_) && clickButtonOnEnter(watched, event)) return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace lumivane
