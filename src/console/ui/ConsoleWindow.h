#pragma once
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "console/ConsoleLayout.h"
#include "console/SecondaryWindows.h"
#include "console/ui/ToolTipWindow.h"
#include "model/AppState.h"
#include "model/PatternKind.h"

namespace lumivane {

class ConsoleCommands;
class ConsoleToolbar;
struct ConsoleControls;
class PatternDrawer;

// The console: the program's main window. Its start-up sets the shared
// values, lays out the controls, resets the design, brings the controls into
// line with it, draws the first preview and opens the colour picker beside
// itself. Minimising it takes the other windows away; restoring brings back
// those whose open flags are set; closing it ends the program. The toolbar
// along its top starts the larger commands; a design file dropped on it opens.
class ConsoleWindow : public QWidget, public ToolTipHost {
    Q_OBJECT
public:
    // The other windows come and go through `windows`, their one owner.
    ConsoleWindow(AppState& state, SecondaryWindows& windows);
    ~ConsoleWindow() override;

    // The whole start-up, in order; run once, right after construction.
    void startUp();

    // Sizes and places the console and every control from layoutConsole's plan.
    void placeControls();
    // Brings every control into line with the design; fromRainbowBox is
    // set when the rainbow box's own click asks.
    void refreshConsole(bool fromRainbowBox = false);

    // The console's colour box `index` shows pattern colour `index`.
    void paintColorBox(int index);
    // Shows the caption of colour `index` in bold and the other two plain;
    // an index outside 0..2 leaves all three plain.
    void setBoldColorLabel(int index);

    // A click on toolbar button `index`: the toolbar's command dispatcher.
    void runToolbarCommand(int index);

    // True while the console is the active one of the program's own windows.
    bool consoleActive() const override { return consoleActive_; }
    // Where the console stands on the screen, read afresh from the window
    // system: every window placed by the console takes it from here.
    ConsoleGeometry consoleGeometry() const override;
    int toolbarHeight() const override { return layout_.toolbar.height; }
    const ConsoleLayout& layout() const { return layout_; }
    // What closing the console and the Exit command do; ends the program
    // unless a test says otherwise.
    void setEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }
    // Where the drawer and the tool tip read the pointer's screen position;
    // the real pointer unless a test says otherwise.
    void setPointerReader(std::function<QPoint()> pointer) { pointer_ = std::move(pointer); }

    // Clears the preview and draws the design's pattern in it.
    void drawPreviewNow();

    // Whether "Use Rainbow Colors" is ticked.
    bool rainbowBoxTicked() const;
    // Just under the "Use Rainbow Colors" box, at the colour frame's left,
    // where the rainbow options window stands.
    QPoint rainbowWindowPlace() const;

    ConsoleToolbar& toolbar() const { return *toolbar_; }
    PatternDrawer& drawer() const { return *drawer_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();

    void patternClicked(int index);
    void selectPatternOption(int index);
    void slantMoved();
    void repetitionMoved();
    void rainbowClicked();
    void rainbowPressed(Qt::MouseButtons buttons);
    void previewClicked();

    AppState& state_;
    SecondaryWindows& windows_;
    ConsoleLayout layout_;
    bool consoleActive_ = false;
    bool wasMinimised_ = false;
    std::function<void()> endProgram_;
    std::function<QPoint()> pointer_;

    ConsoleToolbar* toolbar_ = nullptr;
    PatternDrawer* drawer_ = nullptr;
    std::unique_ptr<ConsoleControls> controls_;
    std::unique_ptr<ConsoleCommands> commands_;
};

}  // namespace lumivane
