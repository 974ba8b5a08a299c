#pragma once
#include <QObject>

#include "history/DesignHistory.h"
#include "model/AppState.h"

class QWidget;

namespace lumivane {

class DesignFiles;

// Undo and Redo of the user's changes to the design. A change is whatever
// one gesture of the user did to the design: a click, a drag from press to
// release, a key press, a turn of the wheel, a drop. Typing in a text field
// is no gesture of its own: it becomes one change with the next click or key
// outside the field (OK applying a dialog's boxes, for one). Undo and Redo
// hand the earlier design to the owner of the design's files, which shows
// it as Open File shows a design it has read, so every window shows it at once.
class UndoRedo : public QObject {
    Q_OBJECT
public:
    // The keys work in every window of the program while none is blocked by
    // a modal one; `keysOwner` (the console) holds them.
    UndoRedo(AppState& state, DesignFiles& files, QWidget& keysOwner);
    ~UndoRedo() override;

    // Changes count from here on: the design as it stands is no change.
    void start();
    // A change not yet recorded is recorded now.
    void settle();
    void undo();
    void redo();

    const DesignHistory& history() const { return history_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDesign(const Design& design);
    void settleSoon();

    AppState& state_;
    DesignFiles& files_;
    DesignHistory history_;
    Design settled_;
    bool started_ = false;
    bool applying_ = false;
};

}  // namespace lumivane
