/*
 * Builds an application-modal progress window from a WorkWatch and funnels the button and Escape
 * into reject(), which latches cancelled_ and passes the request on once, while showShare() keeps
 * moving the bar.
 */
#include "platform/widgets/WorkProgressWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kBarSteps = 1000;

}  // namespace

WorkProgressWindow::WorkProgressWindow(QWidget* parent, const WorkWatch& work)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      cancelWork_(work.cancel) {
    setObjectName(work.objectName);
    setWindowTitle(work.title);
    setWindowModality(Qt::ApplicationModal);
    caption_ = new QLabel(work.caption, this);
    caption_->setObjectName(QStringLiteral("lblCaption"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("picProgress"));
    bar_->setRange(0, kBarSteps);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(320);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cancel_, &QPushButton::clicked, this, &WorkProgressWindow::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(caption_);
    column->addWidget(bar_);
    column->addWidget(cancel_, 0, Qt::AlignRight);
}

// Once cancelled, later captions are dropped so that "Stopping ..." stays readable.
void WorkProgressWindow::setCaption(const QString& caption) {
    if (!cancelled_) caption_->setText(caption);
}

void WorkProgressWindow::showShare(std::optional<float> share) {
    if (!share) {
        bar_->setRange(0, 0);
        return;
    }
    // Restores the range, since an earlier call without a share leaves it at 0..0; a share of 0.25
    // then gives step 250, with fractions cut off.
    bar_->setRange(0, kBarSteps);
    bar_->setValue(static_cast<int>(*share * kBarSteps));
}

// QDialog::reject() is deliberately not called: it would hide the window while the work still
// runs.
void WorkProgressWindow::reject() {
    // The window goes when the work has ended, which Cancel asks of it.
    if (cancelled_) return;
    // Set before cancelWork_ runs, so a call back into reject() from there returns at once.
    cancelled_ = true;
    cancel_->setEnabled(false);
    caption_->setText(QStringLiteral("Stopping ..."));
    if (cancelWork_) cancelWork_();
}

}  // namespace lumivane
