#pragma once
#include <QDialog>
#include <array>

#include "model/AppState.h"

class QTextEdit;

namespace lumivane {

class BorderDialogHost;

// "Add Borders": a width box and a "Color" button for each of the four
// borders. Every change goes straight into the design; OK paints the
// borders over the present picture. Shown without blocking the console.
class BorderDialog : public QDialog {
    Q_OBJECT
public:
    BorderDialog(AppState& state, BorderDialogHost& host, QWidget* parent = nullptr);

    // Loads the dialog afresh, right-aligned with the console and showing
    // the design's widths, and shows it.
    void load();
    // Takes the dialog away and leaves borderDialogOpen as it is: for Open
    // File, a minimised console and the program's end.
    void unload() { hide(); }

    // Close, Esc and the frame's close box: borderDialogOpen false, unloaded.
    void reject() override;

private:
    void readBox(int index);
    void okClicked();
    bool eventFilter(QObject* watched, QEvent* event) override;

    AppState& state_;
    BorderDialogHost& host_;
    std::array<QTextEdit*, 4> widthBoxes_{};
};

}  // namespace lumivane
