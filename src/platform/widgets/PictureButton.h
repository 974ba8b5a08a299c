#pragma once
#include <QLabel>

namespace lumivane {

// A button drawn as a picture: it takes the keyboard by Tab, shows the focus
// mark over its face while it has it, and Space or Enter press it. The mouse
// is its owner's to watch.
class PictureButton : public QLabel {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

signals:
    // Space or Enter with the keyboard on the button.
    void keyPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lumivane
