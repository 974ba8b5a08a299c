#pragma once
#include <QString>

#include "help/HelpFile.h"

class QWidget;

namespace lumivane {

// What the text and font dialogs ask of the windows around them. The window
// owner answers; the dialogs never reach another window themselves.
class TextEditingHost {
public:
    virtual ~TextEditingHost() = default;
    // Aims the colour picker at a colour and shows it there.
    virtual void pointPickerAt(int target, int index) = 0;
    // Fills the font dialog for the selected text item and shows it.
    virtual void openFontDialog() = 0;
    // Puts the sixteen text items onto the picture window's labels.
    virtual void applyTextItems() = 0;
    virtual void showHelp(QWidget* owner, HelpRequest request) = 0;
    // A failed set-up step, in the program's message box.
    virtual void reportFailure(QWidget* owner, const QString& message) = 0;
};

}  // namespace lumivane
