#pragma once
#include "model/ConsoleGeometry.h"

class QWidget;

namespace lumivane {

// What the border dialog asks of the program around it.
class BorderDialogHost {
public:
    virtual ~BorderDialogHost() = default;
    // Points the colour picker at a colour: target 1 and a border's index.
    virtual void pointPickerAt(int target, int index) = 0;
    // Paints the design's borders over the picture as it stands.
    virtual void drawBorders() = 0;
    // The help file at the borders topic, the dialog as owner.
    virtual void showBorderHelp(QWidget* owner) = 0;
    // Where the console stands on the screen, read afresh.
    virtual ConsoleGeometry consoleGeometry() const = 0;
};

}  // namespace lumivane
