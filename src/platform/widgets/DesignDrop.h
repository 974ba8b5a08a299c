#pragma once
#include <QObject>
#include <functional>
#include <string>

class QWidget;

namespace lumivane {

// Lets a window take a design file dragged onto it from a file manager.
// A drag reaches the window when the control under the pointer refuses it,
// as every control does but with drags of its own (the picture window's
// labels). One that carries one design is taken, as a copy, so the pointer
// says it may be dropped; any other is left to the window. The dropped design's path
// goes to `open` only once the drop has returned, so a message about the
// file never runs inside the drag and drop.
class DesignDrop : public QObject {
    Q_OBJECT
public:
    // Watches `window`, as its child.
    DesignDrop(QWidget& window, std::function<void(const std::string& path)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const std::string&)> open_;
};

}  // namespace lumivane
