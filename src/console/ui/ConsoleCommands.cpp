/*
 * Turns toolbar clicks and key presses on the console into calls on the other windows. A button
 * and its key in kCommandKeys meet in run(), which takes the tool tip away, asks
 * planToolbarCommand for a plan, closes the rainbow window if the plan says so and then acts. F1
 * and the keys without a button skip the plan and call `windows` directly. Turning the pattern is
 * done here on the shared design, followed by a new preview.
 */
#include "console/ui/ConsoleCommands.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "background/BackgroundKeys.h"
#include "chance/ChanceKeys.h"
#include "console/ToolbarCommands.h"
#include "console/ui/ConsoleToolbar.h"
#include "designfiles/FileCommands.h"
#include "export/ExportKeys.h"
#include "gallery/GalleryKeys.h"
#include "help/HelpFile.h"
#include "platform/widgets/KeyShortcut.h"
#include "render/Renderers.h"

namespace lumivane {

// `endProgram` is kept by reference, so a function put into the caller's variable later is the one
// Exit runs; that variable must outlive this object.
ConsoleCommands::ConsoleCommands(AppState& state, SecondaryWindows& windows, ConsoleToolbar& toolbar,
                                 std::function<void()> drawPreview, const std::function<void()>& endProgram)
    : state_(state), windows_(windows), toolbar_(toolbar), drawPreview_(std::move(drawPreview)),
      endProgram_(endProgram) {}

// Call this once, as each call adds another set of shortcuts. The connections end with `console`,
// but their lambdas hold `this`, so this object must last as long as keys can arrive.
void ConsoleCommands::bindKeys(QWidget& console) {
    // F1 anywhere on the console opens the help file's contents.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), &console), &QShortcut::activated, &console,
                     [this] { windows_.showHelp(toolbarHelp()); });
    for (const CommandKey& key : kCommandKeys) {
        const int index = static_cast<int>(key.command);
        // `index` is captured by value because the loop's variables are gone by the time a key is
        // pressed.
        QObject::connect(keyShortcut(key.keys, &console), &QShortcut::activated, &console, [this, index] { run(index); });
    }
    // Export Picture has no button: its key alone reaches it.
    QObject::connect(keyShortcut(kExportPictureKeys, &console), &QShortcut::activated, &console, [this] {
        toolbar_.takeToolTipAway();
        windows_.exportPicture();
    });
    // Nor has Set as Desktop Background.
    QObject::connect(keyShortcut(kSetBackgroundKeys, &console), &QShortcut::activated, &console, [this] {
        toolbar_.takeToolTipAway();
        windows_.setDesktopBackground();
    });
    QObject::connect(keyShortcut(kDesignsWindowKeys, &console), &QShortcut::activated, &console, [this] {
        toolbar_.takeToolTipAway();
        windows_.openDesignsWindow();
    });
    // A design by chance, in the console only.
    QObject::connect(keyShortcut(kChanceDesignKeys, &console), &QShortcut::activated, &console, [this] {
        toolbar_.takeToolTipAway();
        windows_.makeChanceDesign();
    });
}

void ConsoleCommands::run(int index) {
    toolbar_.takeToolTipAway();
    const CommandPlan plan = planToolbarCommand(index);
    // The rainbow window goes first, so a dialog or box that the plan opens comes up after it has
    // closed.
    if (plan.closeRainbowWindow) windows_.closeRainbowWindow();
    switch (plan.action) {
        case CommandAction::EndProgram:
            // At once: nothing is asked and nothing saved.
            if (endProgram_) endProgram_();
            break;
        case CommandAction::RotatePattern:
            rotatePattern(state_.design);
            // Called without a test, unlike endProgram_, so the constructor must be given a
            // non-empty function.
            drawPreview_();
            break;
        case CommandAction::OpenFile: windows_.openFile(); break;
        case CommandAction::SaveFileAs: windows_.saveFileAs(); break;
        case CommandAction::CopyToClipboard: copyToClipboard(windows_.designFileWindows()); break;
        case CommandAction::ShowOnMainScreen: showOnMainScreen(state_, windows_.designFileWindows()); break;
        case CommandAction::OpenBorderDialog: windows_.openBorderDialog(); break;
        case CommandAction::ShowAboutModal: windows_.showAboutBox(); break;
        case CommandAction::OpenHelpContents: windows_.showHelp(toolbarHelp()); break;
        case CommandAction::OpenTextDialog: windows_.openTextDialog(); break;
        // An index outside 0..9 ends here: the tip is gone and nothing else happens.
        case CommandAction::None: break;
    }
}

}  // namespace lumivane
