#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace lumivane {

// Long work as its progress window sees it: the window's title and object
// name, the line that says what is under way, how much of it is done (0..1,
// read on the window thread; nothing shows no share) and how to cancel it.
struct WorkWatch {
    QString title;
    QString objectName;
    QString caption;
    std::function<float()> done;
    std::function<void()> cancel;
};

// The progress of work that takes a while: what it waits for, how much is
// done, and a Cancel button. Cancel, Escape and the close button ask the
// work to stop; the window stays until the work has ended.
class WorkProgressWindow : public QDialog {
    Q_OBJECT
public:
    WorkProgressWindow(QWidget* parent, const WorkWatch& work);

    void setCaption(const QString& caption);
    // Shows the share of the work done; a wait with no share to show
    // runs the bar to and fro.
    void showShare(std::optional<float> share);
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* captionLabel() const { return caption_; }

    void reject() override;

private:
    std::function<void()> cancelWork_;
    QLabel* caption_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    bool cancelled_ = false;
};

}  // namespace lumivane
