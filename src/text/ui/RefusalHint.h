#pragma once
#include <QLabel>
#include <QString>

class QTimer;

namespace lumivane {

// A field's text once what a design file cannot hold is taken out
// (keepStorable), with the cursor kept where it stood among the rest.
struct StorableTyping {
    QString kept;
    int cursor = 0;
    QString hint;  // what was refused, for the user; empty when nothing was
    bool refusedAny() const { return !hint.isEmpty(); }
};

StorableTyping keepStorableTyping(const QString& text, int cursor);

// Says what a field refused, just below it, over the dialog for a while.
class RefusalHint : public QLabel {
    Q_OBJECT
public:
    explicit RefusalHint(QWidget* dialog);
    void showBelow(const QWidget* field, const QString& text);

private:
    QTimer* timer_;
};

}  // namespace lumivane
