#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "platform/widgets/Hourglass.h"
#include "platform/widgets/WorkProgressWindow.h"

class QWidget;

namespace lumivane {

struct BusyOptions {
    // The progress appears once the work has taken this long.
    int progressAfterMs = 500;
    // Told when the progress appears: tests press its Cancel button here.
    std::function<void(WorkProgressWindow&)> progressShown;
};

// The program's one busy state, held while long work runs off the window
// thread or waits for an answer: the windows keep painting, the wait pointer
// shows and the user's input is held back, and once the work has taken a
// while its progress window blocks the other windows, with Cancel. Commands
// that would conflict with the work ask `busy()` and do not start.
class BusyState : public QObject {
    Q_OBJECT
public:
    explicit BusyState(QObject* parent = nullptr);
    ~BusyState() override;

    bool busy() const { return watch_.has_value(); }

    // Enters the busy state for `work`, its progress over `parent`; false,
    // and nothing changes, while other work holds it.
    bool enter(QWidget* parent, WorkWatch work, const BusyOptions& options);
    // What the work waits for now, and how much of it is done (nothing: no share).
    void follow(const QString& caption, std::function<float()> done);
    // The work has ended: its progress goes and input flows again.
    void leave();

    // The progress window while it is shown, else null.
    WorkProgressWindow* progress() const { return progress_.get(); }

signals:
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showProgress();
    void showShare();

    std::optional<WorkWatch> watch_;
    BusyOptions options_;
    QPointer<QWidget> parent_;
    std::unique_ptr<Hourglass> hourglass_;
    std::unique_ptr<WorkProgressWindow> progress_;
    QTimer appear_;
    QTimer tick_;
};

}  // namespace lumivane
