/*
 * Shows the About box as a modal dialog whose size follows from its texts. Construction does all
 * the setting up: createControls() makes the widgets, then load() measures them, has layoutInfo()
 * compute the places in twips and applies these in pixels. After that only the two timers change
 * what is seen, each asking its own small state object, marquee_ or icon_, for the next step.
 * Neither timer needs the other, so their ticks may come in any order.
 */
#include "about/ui/AboutBox.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "about/ui/AboutBoxIcons.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/TwipsPerPixel.h"

namespace lumivane {
namespace {

constexpr const char* kAppName = "Lumivane (32bit)";
constexpr const char* kVersion = "Version 0.1";
constexpr const char* kCopyright = "Copyright \u00a9 2026. Some rights reserved.";
constexpr const char* kAuthor = "The Lumivane developers";
// marqueeText() doubles this notice and Marquee steps through it by bytes, which equal characters
// only while the text is ASCII.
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

constexpr int kMarqueeInterval = 127;  // ms
// One run of the icon is eight ticks, 872 ms: full for 327, half for 218 and empty for 327.
constexpr int kIconInterval = 109;

// Works as an index only while iconPictures_ is filled in the order of the enum: full, half,
// empty.
std::size_t pictureOf(IconStage stage) { return static_cast<std::size_t>(stage); }

}  // namespace

AboutBox::AboutBox(const WorkingValues& working, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      tp_(TwipScale::of(working).perPixelX()),
      tq_(TwipScale::of(working).perPixelY()),
      marquee_(marqueeText(kMarqueeNotice)),
      iconPictures_{infoIcon(IconStage::Full), infoIcon(IconStage::Half), infoIcon(IconStage::Empty)} {
    // The object names differ from the members' names. Code that finds a widget by name, with
    // findChild() or a style sheet, depends on these strings, so renaming a member must leave them
    // alone.
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("About Lumivane"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Has to precede load(), where font() supplies the line height that spaces the rows.
    setFont(arial(8.25));
    createControls();
    load();
}

void AboutBox::createControls() {
    // Comes first because the label helper below makes its labels children of this frame.
    mainFrame_ = new QFrame(this);
    mainFrame_->setObjectName(QStringLiteral("Frame1"));
    mainFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);  // etched, like a frame without caption

    const auto label = [this](const char* name, const QString& text, const QFont& font) {
        auto* l = new QLabel(text, mainFrame_);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return l;
    };
    appNameLabel_ = label("lblAppname", QString::fromUtf8(kAppName), arial(9.75, true));
    versionLabel_ = label("lblVersion", QString::fromUtf8(kVersion), arial(8.25));
    copyrightLabel_ = label("lblCopyright", QString::fromUtf8(kCopyright), arial(8.25));
    authorLabel_ = label("lblName", QString::fromUtf8(kAuthor), arial(9.75));

    iconLabel_ = new QLabel(mainFrame_);
    iconLabel_->setObjectName(QStringLiteral("imgMain"));
    iconLabel_->setScaledContents(true);  // stretched to its 32 × 32 pixels

    rightsBox_ = new QLineEdit(mainFrame_);
    rightsBox_->setObjectName(QStringLiteral("txtAllrights"));
    rightsBox_->setFont(arial(9.75));
    rightsBox_->setFrame(false);
    rightsBox_->setReadOnly(true);
    rightsBox_->setFocusPolicy(Qt::NoFocus);
    rightsBox_->setText(QString::fromUtf8(kMarqueeNotice));  // until the first tick
    rightsBox_->setCursorPosition(0);
    QPalette marqueeColors = rightsBox_->palette();
    // A line edit fills its background with the Base colour; taking the Button colour makes the
    // marquee look like part of the panel and not like a field to type in.
    marqueeColors.setColor(QPalette::Base, marqueeColors.color(QPalette::Button));
    rightsBox_->setPalette(marqueeColors);

    noticeRule_ = new QFrame(mainFrame_);
    noticeRule_->setObjectName(QStringLiteral("Frame2"));
    noticeRule_->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    for (int i = 0; i < kNoticeLineCount; ++i) {
        // The text stays empty until load() sets it and measures the same string.
        auto* line = label("", QString(), arial(8.25));
        line->setObjectName(QStringLiteral("lblNotice(%1)").arg(i));
        noticeLines_[static_cast<std::size_t>(i)] = line;
    }

    okButton_ = new QPushButton(QStringLiteral("OK"), mainFrame_);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    marqueeTimer_ = new QTimer(this);
    marqueeTimer_->setObjectName(QStringLiteral("Timer1"));
    // Only the interval is set here; the timer stands still until load() has placed the widgets.
    marqueeTimer_->setInterval(kMarqueeInterval);
    connect(marqueeTimer_, &QTimer::timeout, this, &AboutBox::onMarqueeTick);
    iconTimer_ = new QTimer(this);
    iconTimer_->setObjectName(QStringLiteral("Timer2"));
    iconTimer_->setInterval(kIconInterval);
    connect(iconTimer_, &QTimer::timeout, this, &AboutBox::onIconTick);
}

// Measures every text in its own font, lays the box out and starts the
// animations.
void AboutBox::load() {
    // Font metrics are in pixels and the layout in twips, so widths are multiplied by tp_ and
    // heights by tq_, which may differ.
    const auto width = [this](const QLabel* l, const QString& text) {
        return QFontMetrics(l->font()).horizontalAdvance(text) * tp_;
    };
    const auto lineHeight = [this](const QFont& font) { return QFontMetrics(font).height() * tq_; };

    InfoMeasures m;
    m.tp = tp_;
    m.tq = tq_;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen to ask, 1024 × 768 pixels stand in, so that the centring still has a size
    // to work with.
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    m.screenWidth = screenSize.width() * tp_;
    m.screenHeight = screenSize.height() * tq_;
    m.frameWidth = (frameGeometry().width() - geometry().width()) * tp_;
    m.frameHeight = (frameGeometry().height() - geometry().height()) * tq_;
    m.lineHeight = lineHeight(font());
    m.appName = {width(appNameLabel_, appNameLabel_->text()), lineHeight(appNameLabel_->font())};
    m.versionHeight = lineHeight(versionLabel_->font());
    m.copyrightHeight = lineHeight(copyrightLabel_->font());
    m.nameHeight = lineHeight(authorLabel_->font());
    m.marqueeHeight = lineHeight(rightsBox_->font()) + 2 * tq_;
    // All the lines must be measured before layoutInfo() runs: the fourth sets the panel's width
    // and the fifth's bottom its height.
    for (std::size_t i = 0; i < noticeLines_.size(); ++i) {
        const QString line = QString::fromUtf8(kNoticeLines[i]);
        noticeLines_[i]->setText(line);
        m.notices[i] = {width(noticeLines_[i], line), lineHeight(noticeLines_[i]->font())};
    }
    layout_ = layoutInfo(m);

    const auto place = [this](QWidget* w, const TwipRect& r) { w->setGeometry(twipsToPixels(r, tp_, tq_)); };
    place(mainFrame_, layout_.panel);
    place(appNameLabel_, layout_.appName);
    place(versionLabel_, layout_.version);
    place(iconLabel_, layout_.icon);
    place(copyrightLabel_, layout_.copyright);
    place(authorLabel_, layout_.name);
    place(rightsBox_, layout_.marquee);
    place(noticeRule_, layout_.separator);
    place(okButton_, layout_.ok);
    for (std::size_t i = 0; i < noticeLines_.size(); ++i) place(noticeLines_[i], layout_.notices[i]);

    const QRect window = twipsToPixels(layout_.window, tp_, tq_);
    // The inner size is what remains without the frame: an outer width of 300 pixels with a frame
    // of 6 gives 294.
    setFixedSize(window.width() - twipsToPixels(m.frameWidth, tp_), window.height() - twipsToPixels(m.frameHeight, tq_));
    move(window.topLeft());

    iconLabel_->setPixmap(QPixmap::fromImage(iconPictures_[pictureOf(IconStage::Full)]));
    // The button lies below the panel's visible part, so it gets the focus here and the keyboard
    // can press it at once.
    okButton_->setFocus();
    // Started last, so the first ticks find every widget placed and the icon's first picture set.
    marqueeTimer_->start();
    iconTimer_->start();
}

void AboutBox::onMarqueeTick() {
    rightsBox_->setText(QString::fromUtf8(marquee_.tick()));
    rightsBox_->setCursorPosition(0);  // a line edit would show the end of a long text
}

void AboutBox::onIconTick() {
    // tick() returns the stage to show now and then moves on, so calling it anywhere else would
    // skip a picture.
    iconLabel_->setPixmap(QPixmap::fromImage(iconPictures_[pictureOf(icon_.tick())]));
}

}  // namespace lumivane
