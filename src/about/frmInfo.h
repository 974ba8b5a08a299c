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
//     frmInfo box(state.working, console);
//     box.exec();
// A fresh box starts both animations from the beginning.
class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(const WorkingValues& working, QWidget* owner = nullptr);

    // The marquee's and the icon's ticks; their timers call them.
    void Timer1_Timer();
    void Timer2_Timer();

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

    QFrame* frame1_ = nullptr;
    QLabel* lblAppname_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* imgMain_ = nullptr;
    QLabel* lblCopyright_ = nullptr;
    QLabel* lblName_ = nullptr;
    QLineEdit* txtAllrights_ = nullptr;
    QFrame* frame2_ = nullptr;
    std::array<QLabel*, kNoticeLineCount> lblNotice_{};
    QPushButton* cmdOK_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
};

}  // namespace lumivane
