#pragma once
#include <QSlider>

namespace lumivane {

// A slider whose change notification comes from the user's own moves only:
// dragging the thumb, clicking the track, arrow and page keys. Setting the
// position from code raises nothing. A position beyond the range shows the
// thumb at that end; the value it came from stays wherever the code keeps it.
class Slider : public QSlider {
    Q_OBJECT
public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setPosition(int position);
    int position() const { return value(); }

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool settingFromCode_ = false;
};

}  // namespace lumivane
