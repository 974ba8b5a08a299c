#pragma once
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace lumivane {

// Long work run off the window thread, as its progress window sees it: its
// window's title and object name, the caption, how much of it is done
// (0..1, read from the window thread) and how to ask it to stop.
struct WatchedWork {
    QString title;
    QString objectName;
    QString caption;
    std::function<float()> done;
    std::function<void()> requestStop;
};

// The progress of work that takes a while: how much is done, and a Cancel
// button that asks the work to stop. It stays until the work has stopped.
class WorkProgressWindow : public QDialog {
    Q_OBJECT
public:
    WorkProgressWindow(QWidget* parent, const WatchedWork& work);

    // Shows the work's share done.
    void showDone();
    QPushButton* cancelButton() const { return cancel_; }

    // Escape and the window's close button cancel too.
    void reject() override;

private:
    std::function<float()> done_;
    std::function<void()> requestStop_;
    QLabel* caption_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};

struct WatchOptions {
    // The progress appears once the work has taken this long.
    int progressAfterMs = 500;
    // Told when the progress appears: tests press its Cancel button here.
    std::function<void(WorkProgressWindow&)> progressShown;
};

// Runs `job` on a thread of its own, so the windows keep painting. Until the
// progress appears the user's input waits; from then on the progress blocks
// the program's other windows. Returns once the job has ended; a program
// that ends meanwhile asks it to stop. Where no thread can be had, the job
// runs on this one, without progress.
//
// A thread of its own each time: Qt keeps its fonts for each thread, and
// one that has printed before may smooth glyph edges a little differently.
// Starting afresh, texts come out exactly as lumivane-render prints them in
// a process of its own.
void runWatched(QWidget* parent, const WatchedWork& work, const std::function<void()>& job,
                const WatchOptions& options = {});

}  // namespace lumivane
