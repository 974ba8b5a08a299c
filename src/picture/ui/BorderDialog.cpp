#include "picture/ui/BorderDialog.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "picture/BorderDialogLayout.h"
#include "picture/BorderWidthText.h"
#include "picture/PictureNames.h"
#include "picture/ui/BorderDialogHost.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/TwipsPerPixel.h"

namespace lumivane {
namespace {

// The box's text with its line breaks as a multi-line box holds them, so a
// break ends the number where a lone line feed would be skipped.
std::string boxText(const QTextEdit& box) {
    return box.toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")).toStdString();
}

}  // namespace

BorderDialog::BorderDialog(AppState& state, BorderDialogHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state), host_(host) {
    setObjectName(QStringLiteral("frmBorder"));
    setWindowTitle(QStringLiteral("Add Borders"));
    setFont(arial(9));
    setModal(false);

    const BorderDialogLayout& l = borderDialogLayout();
    const TwipScale scale = TwipScale::of(state_.working);
    setFixedSize(scale.toPixelsX(l.clientWidth), scale.toPixelsY(l.clientHeight));

    auto* frame = new QGroupBox(QStringLiteral("Border Width"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsToPixels(l.frame, scale));
    for (int i = 0; i < borderCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* caption = new QLabel(QString::fromLatin1(borderCaption(i)), frame);
        caption->setGeometry(twipsToPixels(l.captions[k], scale));

        auto* box = new QTextEdit(frame);
        box->setObjectName(QStringLiteral("txtBorder(%1)").arg(i));
        box->setAcceptRichText(false);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
        box->document()->setDocumentMargin(1);
        box->setTabChangesFocus(true);
        box->setGeometry(twipsToPixels(l.widthBoxes[k], scale));
        box->viewport()->installEventFilter(this);
        box->setAccessibleName(QString::fromStdString(borderWidthName(i)));
        connect(box, &QTextEdit::textChanged, this, [this, i] { readBox(i); });
        widthBoxes_[k] = box;

        auto* color = new QPushButton(QStringLiteral("Color"), frame);
        color->setObjectName(QStringLiteral("cmdColor(%1)").arg(i));
        color->setFont(arial(8.25));
        color->setGeometry(twipsToPixels(l.colorButtons[k], scale));
        color->setAccessibleName(QString::fromStdString(borderColorName(i)));
        connect(color, &QPushButton::clicked, this, [this, i] { host_.pointPickerAt(TargetBorderColor, i); });
    }

    const auto button = [this, scale](const char* name, const char* caption, const TwipRect& place) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(arial(8.25));
        b->setGeometry(twipsToPixels(place, scale));
        // Enter clicks the focused button only; in a width box it breaks the line.
        b->setAutoDefault(true);
        return b;
    };
    connect(button("cmdOK", "OK", l.ok), &QPushButton::clicked, this, &BorderDialog::okClicked);
    connect(button("cmdCancel", "Close", l.close), &QPushButton::clicked, this, &BorderDialog::reject);
    connect(button("cmdHelp", "&Help", l.help), &QPushButton::clicked, this, [this] { host_.showBorderHelp(this); });
}

void BorderDialog::load() {
    for (int i = 0; i < borderCount; ++i) {
        widthBoxes_[static_cast<std::size_t>(i)]->setPlainText(
            QString::fromStdString(borderWidthText(state_.design.borders[static_cast<std::size_t>(i)].width)));
    }
    show();
    raise();
    // Right edge on the console's right edge; the window system's frame counts.
    const TwipScale scale = TwipScale::of(state_.working);
    const ConsoleGeometry console = host_.consoleGeometry();
    // Until the window manager has framed the dialog (its first opening) it
    // reports no frame, and a move places its client area: it is given the
    // console's frame, so every opening stands in the same place.
    const bool framed = frameGeometry() != geometry();
    const ConsoleGeometry::Frame frame =
        framed ? ConsoleGeometry::Frame{geometry().x() - frameGeometry().x(), geometry().y() - frameGeometry().y(),
                                        frameGeometry().width() - width()}
               : console.frame();
    const TwipPoint at = borderDialogPlace(console, (width() + frame.extraWidth) * scale.perPixelX());
    const QPoint frameAt(scale.toPixelsX(at.left), scale.toPixelsY(at.top));
    move(framed ? frameAt : frameAt + QPoint(frame.left, frame.top));
}

void BorderDialog::reject() {
    state_.working.borderDialogOpen = false;
    unload();
}

void BorderDialog::readBox(int index) {
    const auto k = static_cast<std::size_t>(index);
    state_.design.borders[k].width = readBorderWidth(boxText(*widthBoxes_[k])).width;
}

void BorderDialog::okClicked() {
    for (int i = 0; i < borderCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const BorderWidthReading reading = readBorderWidth(boxText(*widthBoxes_[k]));
        state_.design.borders[k].width = reading.width;
        // A number the design cannot hold is shown as the width it became.
        if (reading.clamped) widthBoxes_[k]->setPlainText(QString::fromStdString(borderWidthText(reading.width)));
    }
    host_.drawBorders();
}

// A click into a width box sends the picker's next pick to that border.
bool BorderDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < borderCount; ++i) {
            if (watched == widthBoxes_[static_cast<std::size_t>(i)]->viewport()) {
                state_.working.colorTarget = TargetBorderColor;
                state_.working.selectedBorder = static_cast<std::int16_t>(i);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace lumivane
