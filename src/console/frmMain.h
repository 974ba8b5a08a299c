#pragma once
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "color/PaletteTable.h"
#include "console/ConsoleLayout.h"
#include "console/frmHelp.h"
#include "console/frmToolTip.h"
#include "model/AppState.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace lumivane {

class ConsoleToolbar;
class PatternDrawer;
class PictureBox;
class Slider;
class frmColor;
class frmRainbow;

// The console: the program's main window. Its start-up sets the shared
// values, lays out the controls, resets the design, brings the controls into
// line with it, draws the first preview and opens the colour picker beside
// itself. Minimising it takes the other windows away; restoring brings back
// those whose open flags are set; closing it ends the program. The toolbar
// along its top starts the larger commands.
class frmMain : public QWidget, public ToolTipHost {
    Q_OBJECT
public:
    frmMain(AppState& state, const PaletteTable& palette, frmColor& picker, frmRainbow& rainbow);

    // The whole start-up, in order; run once, right after construction.
    void startUp();

    void LayoutConsole();
    // Brings every control into line with the design; fromRainbowBox is 1
    // when the rainbow box's own click asks.
    void RefreshConsole(int fromRainbowBox);

    // The console's colour box `index` shows pattern colour `index`.
    void paintColorBox(int index);
    // Shows the caption of colour `index` in bold and the other two plain;
    // an index outside 0..2 leaves all three plain.
    void setBoldColorLabel(int index);

    // The Click of imgButton(index): the toolbar's command dispatcher.
    void imgButton_Click(int index);

    // True while the console is the active one of the program's own windows.
    bool consoleActive() const override { return consoleActive_; }
    ToolbarPlace toolbarPlace() const override;
    const ConsoleLayout& layout() const { return layout_; }
    // What closing the console and the Exit command do; ends the program
    // unless a test says otherwise.
    void setEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }
    // Where the drawer and the tool tip read the pointer's screen position;
    // the real pointer unless a test says otherwise.
    void setPointerReader(std::function<QPoint()> pointer) { pointer_ = std::move(pointer); }

    // The application's help file, registered at start-up: F1 and the
    // toolbar's Help open it.
    const std::string& helpFile() const { return helpFile_; }
    void setHelpFile(std::string path) { helpFile_ = std::move(path); }

    ConsoleToolbar& toolbar() const { return *toolbar_; }
    PatternDrawer& drawer() const { return *drawer_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void showHelpContents();

    void patternClicked(int index);
    void selectPatternOption(int index);
    void slantMoved();
    void repetitionMoved();
    void rainbowClicked();
    void rainbowPressed(Qt::MouseButtons buttons);
    void previewClicked();
    void drawPreviewNow();

    QPoint rainbowWindowPlace() const;
    void openRainbowWindow();
    void closeRainbowWindow();
    void minimised();
    void restored();
    QRect toPixels(const TwipRect& rect) const;

    AppState& state_;
    const PaletteTable& palette_;
    frmColor& picker_;
    frmRainbow& rainbow_;
    ConsoleLayout layout_;
    bool consoleActive_ = false;
    bool wasMinimised_ = false;
    std::function<void()> endProgram_;
    std::function<QPoint()> pointer_;
    std::string helpFile_;
    HelpDesk help_;  // the program's help viewer

    ConsoleToolbar* toolbar_ = nullptr;
    PatternDrawer* drawer_ = nullptr;
    QGroupBox* frameMid_ = nullptr;
    QGroupBox* frameRepetition_ = nullptr;
    QGroupBox* frameSlant_ = nullptr;
    QGroupBox* framePatterns_ = nullptr;
    QGroupBox* frameColors_ = nullptr;
    Slider* sliHump_ = nullptr;
    Slider* sliHorRep_ = nullptr;
    Slider* sliVerRep_ = nullptr;
    Slider* sliUpper_ = nullptr;
    Slider* sliLower_ = nullptr;
    QLabel* lblRepeat_ = nullptr;
    QCheckBox* chkRainbow_ = nullptr;
    PictureBox* picPreview_ = nullptr;
    PictureBox* picPatternBack_ = nullptr;
    PictureBox* picPatternFore_ = nullptr;
    PictureBox* imgShut_ = nullptr;
    PictureBox* imgOpen_ = nullptr;
    std::array<QRadioButton*, 12> optPattern_{};
    std::array<PictureBox*, 3> picColor_{};
    std::array<QLabel*, 3> colorLabel_{};
};

}  // namespace lumivane
