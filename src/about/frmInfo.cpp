/*
 * Builds the About box's widgets, measures their texts, places them and runs two animations. The
 * constructor calls createControls() and then load(), which turns font pixels into twips, hands
 * them to layoutInfo() and turns the returned rectangles back into pixels. From then on two timers
 * drive the box from the event loop, one changing the marquee's text and the other the icon's
 * picture. tp_ and tq_, the twips per pixel across and down, must serve both conversions, or the
 * texts would not fit their places.
 */
#include "about/frmInfo.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "about/frmInfoIcons.h"
#include "platform/widgets/TwipsPerPixel.h"

namespace lumivane {
namespace {

constexpr const char* kAppName = "Lumivane (32bit)";
constexpr const char* kVersion = "Version 0.1";
constexpr const char* kCopyright = "Copyright \u00a9 2026. Some rights reserved.";
constexpr const char* kAuthor = "The Lumivane developers";
// Keep this to ASCII: the marquee cuts its text byte by byte, so a character of several bytes
// would be split as it scrolls out.
constexpr const char* kMarqueeNotice =
    "Lumivane may be copied and passed on freely, as long as its notices and files stay intact.";
// Line 3 is the longest: the box takes its width from it.
constexpr std::array<const char*, kNoticeLineCount> kNoticeLines = {
    "This software may be copied and passed on freely,",
    "to anyone and as often as you like, free of charge,",
    "as long as its notices and every one of its files",
    "stay together, intact and unchanged, as you received them.",
    "Read more in the help file, Hueloom.hlp.",
};

// The notice has 90 characters, so the marquee's text has 2 × (33 + 90) = 246 and a full run takes
// 247 ticks, about 31 seconds.
constexpr int kMarqueeInterval = 127;  // ms
constexpr int kIconInterval = 109;

QFont arial(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The stage's number is the index into iconPictures_, so the enum and the constructor's list must
// keep the same order.
std::size_t pictureOf(IconStage stage) { return static_cast<std::size_t>(stage); }

}  // namespace

frmInfo::frmInfo(const WorkingValues& working, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      tp_(working.TwipsPerPixelX > 0 ? working.TwipsPerPixelX : 15),
      tq_(working.TwipsPerPixelY > 0 ? working.TwipsPerPixelY : 15),
      marquee_(marqueeText(kMarqueeNotice)),
      iconPictures_{infoIcon(IconStage::Full), infoIcon(IconStage::Half), infoIcon(IconStage::Empty)} {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("About Lumivane"));
    setModal(true);
    // The box may live on the stack, as in the header's example, so closing it must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Set before load(), which takes the height of a text line from this font.
    setFont(arial(8.25));
    // load() measures and places the widgets made here, so this call has to come first.
    createControls();
    load();
}

// Makes the widgets without giving them a place; load() does that. Each has a Qt parent, which
// deletes it, so the members are plain pointers.
void frmInfo::createControls() {
    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);  // etched, like a frame without caption

    const auto label = [this](const char* name, const QString& text, const QFont& font) {
        auto* l = new QLabel(text, frame1_);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return l;
    };
    lblAppname_ = label("lblAppname", QString::fromUtf8(kAppName), arial(9.75, true));
    lblVersion_ = label("lblVersion", QString::fromUtf8(kVersion), arial(8.25));
    lblCopyright_ = label("lblCopyright", QString::fromUtf8(kCopyright), arial(8.25));
    lblName_ = label("lblName", QString::fromUtf8(kAuthor), arial(9.75));

    imgMain_ = new QLabel(frame1_);
    imgMain_->setObjectName(QStringLiteral("imgMain"));
    imgMain_->setScaledContents(true);  // stretched to its 32 × 32 pixels

    txtAllrights_ = new QLineEdit(frame1_);
    txtAllrights_->setObjectName(QStringLiteral("txtAllrights"));
    txtAllrights_->setFont(arial(9.75));
    txtAllrights_->setFrame(false);
    txtAllrights_->setReadOnly(true);
    // Keeps clicks and the Tab key from taking the focus off the OK button.
    txtAllrights_->setFocusPolicy(Qt::NoFocus);
    txtAllrights_->setText(QString::fromUtf8(kMarqueeNotice));  // until the first tick
    txtAllrights_->setCursorPosition(0);
    QPalette marqueeColors = txtAllrights_->palette();
    marqueeColors.setColor(QPalette::Base, marqueeColors.color(QPalette::Button));
    txtAllrights_->setPalette(marqueeColors);

    frame2_ = new QFrame(frame1_);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    for (int i = 0; i < kNoticeLineCount; ++i) {
        // Made without name or text: the indexed name follows at once, the text in load().
        auto* line = label("", QString(), arial(8.25));
        line->setObjectName(QStringLiteral("lblNotice(%1)").arg(i));
        lblNotice_[static_cast<std::size_t>(i)] = line;
    }

    cmdOK_ = new QPushButton(QStringLiteral("OK"), frame1_);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kMarqueeInterval);
    connect(timer1_, &QTimer::timeout, this, &frmInfo::Timer1_Timer);
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(kIconInterval);
    connect(timer2_, &QTimer::timeout, this, &frmInfo::Timer2_Timer);
}

// Measures every text in its own font, lays the box out and starts the
// animations.
void frmInfo::load() {
    const auto width = [this](const QLabel* l, const QString& text) {
        return QFontMetrics(l->font()).horizontalAdvance(text) * tp_;
    };
    const auto lineHeight = [this](const QFont& font) { return QFontMetrics(font).height() * tq_; };

    // Everything layoutInfo() reads is gathered here in twips: a text 200 pixels wide counts as
    // 3000 at 15 twips a pixel.
    InfoMeasures m;
    m.tp = tp_;
    m.tq = tq_;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    m.screenWidth = screenSize.width() * tp_;
    m.screenHeight = screenSize.height() * tq_;
    m.frameWidth = (frameGeometry().width() - geometry().width()) * tp_;
    m.frameHeight = (frameGeometry().height() - geometry().height()) * tq_;
    m.lineHeight = lineHeight(font());
    m.appName = {width(lblAppname_, lblAppname_->text()), lineHeight(lblAppname_->font())};
    m.versionHeight = lineHeight(lblVersion_->font());
    m.copyrightHeight = lineHeight(lblCopyright_->font());
    m.nameHeight = lineHeight(lblName_->font());
    // Two pixels more than the font's line, as room for the line edit around its text.
    m.marqueeHeight = lineHeight(txtAllrights_->font()) + 2 * tq_;
    for (std::size_t i = 0; i < lblNotice_.size(); ++i) {
        const QString line = QString::fromUtf8(kNoticeLines[i]);
        lblNotice_[i]->setText(line);
        m.notices[i] = {width(lblNotice_[i], line), lineHeight(lblNotice_[i]->font())};
    }
    layout_ = layoutInfo(m);

    // The rectangles are relative to each widget's parent: the panel's to the dialog, the others
    // to the panel, as createControls() nests them.
    const auto place = [this](QWidget* w, const TwipRect& r) { w->setGeometry(twipsToPixels(r, tp_, tq_)); };
    place(frame1_, layout_.panel);
    place(lblAppname_, layout_.appName);
    place(lblVersion_, layout_.version);
    place(imgMain_, layout_.icon);
    place(lblCopyright_, layout_.copyright);
    place(lblName_, layout_.name);
    place(txtAllrights_, layout_.marquee);
    place(frame2_, layout_.separator);
    place(cmdOK_, layout_.ok);
    for (std::size_t i = 0; i < lblNotice_.size(); ++i) place(lblNotice_[i], layout_.notices[i]);

    const QRect window = twipsToPixels(layout_.window, tp_, tq_);
    // layout_.window is the outer rectangle, while setFixedSize() takes the inner size, so the
    // frame is subtracted; move() takes the outer corner as it is.
    setFixedSize(window.width() - twipsToPixels(m.frameWidth, tp_), window.height() - twipsToPixels(m.frameHeight, tq_));
    move(window.topLeft());

    // Shown until the first tick, which gives the full picture again, so the first half picture
    // comes at the fourth tick, after 436 ms.
    imgMain_->setPixmap(QPixmap::fromImage(iconPictures_[pictureOf(IconStage::Full)]));
    cmdOK_->setFocus();
    timer1_->start();
    timer2_->start();
}

void frmInfo::Timer1_Timer() {
    // The first tick replaces the bare notice with the text that starts with 33 spaces, so the
    // notice jumps right and then scrolls in.
    txtAllrights_->setText(QString::fromUtf8(marquee_.tick()));
    txtAllrights_->setCursorPosition(0);  // a line edit would show the end of a long text
}

void frmInfo::Timer2_Timer() {
    imgMain_->setPixmap(QPixmap::fromImage(iconPictures_[pictureOf(icon_.tick())]));
}

}  // namespace lumivane
