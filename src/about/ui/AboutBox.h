#pragma once
#include <QDialog>
#include <QImage>
#include <array>

#include "about/InfoLayout.h"
#include "about/Marquee.h"
#include "model/WorkingValues.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace lumivane {

// The About box: laid out in code at load, it scrolls a notice along its
// marquee and cycles its icon full, half and empty until it is closed by
// OK (the default button, out of sight below the panel, so reached by
// Enter) or by its close box. Shown modally:
//     AboutBox box(state.working, console);
//     box.exec();
// A fresh box starts both animations from the beginning.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(const WorkingValues& working, QWidget* owner = nullptr);

    // The marquee's and the icon's ticks; their timers call them.
    void onMarqueeTick();
    void onIconTick();

    const InfoLayout& layout() const { return layout_; }

private:
    void createControls();
    void load();

    int tp_;
    int tq_;
    InfoLayout layout_;
    Marquee marquee_;
    IconCycle icon_;
    std::array<QImage, 3> iconPictures_;  // full, half, empty

    QFrame* mainFrame_ = nullptr;
    QLabel* appNameLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* iconLabel_ = nullptr;
    QLabel* copyrightLabel_ = nullptr;
    QLabel* authorLabel_ = nullptr;
    QLineEdit* rightsBox_ = nullptr;
    QFrame* noticeRule_ = nullptr;
    std::array<QLabel*, kNoticeLineCount> noticeLines_{};
    QPushButton* okButton_ = nullptr;
    QTimer* marqueeTimer_ = nullptr;
    QTimer* iconTimer_ = nullptr;
};

}  // namespace lumivane
