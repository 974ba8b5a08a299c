/*
 * Takes out of typed text what keepStorable refuses, works out where the cursor then belongs, and
 * provides the label that tells the user about it for a few seconds.
 */
#include "text/ui/RefusalHint.h"

#include <QTimer>
#include <algorithm>

#include "platform/widgets/Fonts.h"
#include "text/StorableText.h"

namespace lumivane {
namespace {

constexpr int kHintMilliseconds = 5000;

}  // namespace

StorableTyping keepStorableTyping(const QString& text, int cursor) {
    const StorableText storable = keepStorable(text.toStdU32String());
    StorableTyping result;
    result.kept = QString::fromStdU32String(storable.kept);
    result.hint = QString::fromStdString(refusalHint(storable));
    if (!result.refusedAny()) {
        result.cursor = cursor;
        return result;
    }
    const QString before = text.left(cursor);
    // Filtering only the text before the cursor shows how far it must move back: with five
    // characters ahead of it and one of them refused, 5 becomes 4.
    const qsizetype keptBefore = QString::fromStdU32String(keepStorable(before.toStdU32String()).kept).size();
    result.cursor = static_cast<int>(std::min(keptBefore, result.kept.size()));
    return result;
}

RefusalHint::RefusalHint(QWidget* dialog) : QLabel(dialog), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("lblRefused"));
    setFont(arial(8.25));
    setWordWrap(true);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    hide();
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QLabel::hide);
}

void RefusalHint::showBelow(const QWidget* field, const QString& text) {
    const QPoint below = field->mapTo(parentWidget(), QPoint(0, field->height()));
    setText(text);
    const int width = field->width();
    // The text must already be set here, because a wrapped label's height follows from its text
    // and width.
    setGeometry(below.x(), below.y(), width, heightForWidth(width));
    show();
    raise();
    // Starting a running timer again restarts it, so a second refusal gets the full time.
    timer_->start(kHintMilliseconds);
}

}  // namespace lumivane
