#pragma once
#include <QImage>
#include <QPointer>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "color/PaletteTable.h"
#include "color/ui/ColorPicker.h"
#include "console/SecondaryWindows.h"
#include "console/ui/RainbowWindow.h"
#include "help/ui/HelpViewer.h"
#include "picture/ui/BorderDialogHost.h"
#include "model/AppState.h"
#include "platform/widgets/BusyState.h"
#include "recent/ui/RecentPlaces.h"
#include "text/FontNameCache.h"
#include "text/TextDialogValues.h"
#include "text/ui/FontDialog.h"
#include "text/ui/TextDialog.h"
#include "text/ui/TextEditingHost.h"

namespace lumivane {

class BackgroundCommand;
class DesignsWindow;
class UndoRedo;
class BorderDialog;
class DesignFiles;
class DesignFileWindows;
class PictureExporter;
class ConsoleWindow;
class PictureWindow;
class ProgressWindow;

// The one owner of the windows beside the console: it creates, shows, hides
// and restores them, keeps their open flags in the working values and
// connects them to the console, so no window includes another.
class WindowOwner : public QObject, public SecondaryWindows, public BorderDialogHost, public TextEditingHost {
    Q_OBJECT
public:
    // `recent` is what the program remembers between runs; without it
    // nothing is remembered or written.
    WindowOwner(AppState& state, const PaletteTable& palette, RecentPlaces* recent = nullptr);
    ~WindowOwner() override;

    // The console the windows stand beside; set once, before its start-up.
    // Once the console has been painted the first time, every window wears
    // the program's icon.
    void attachConsole(ConsoleWindow& console);
    // The owner of the design's files, made with the commands' host once the
    // console is attached; set once, before the console's start-up. Undo and
    // Redo come with it.
    void attachDesignFiles(DesignFiles& files);

    void showColorPicker() override;
    void hideColorPicker() override;
    void pointPickerAt(int target, int index) override;
    void consoleColorBoxClicked(int index) override;
    void openRainbowWindow() override;
    void closeRainbowWindow() override;
    void openTextDialog() override;
    void closeTextDialog() override;
    void reopenTextDialog() override;
    void showHelp(HelpRequest request) override;
    void showAboutBox() override;
    void buildTiledPicture() override;
    void consoleStarted() override;
    void consoleMinimised() override;
    void consoleRestored() override;
    void consoleClosing() override;

    // What the text and font dialogs ask for. The text dialog's OK puts the
    // texts onto the picture window's labels.
    void openFontDialog() override;
    void applyTextItems() override;
    void showHelp(QWidget* owner, HelpRequest request) override;
    void reportFailure(QWidget* owner, const QString& message) override;

    // The application's help file, registered at start-up.
    const std::string& helpFile() const { return helpFile_; }
    void setHelpFile(std::string path) { helpFile_ = std::move(path); }

    // The picture window, loaded on first use; the commands drive it.
    PictureWindow& pictureWindow();

    // Add Borders: borderDialogOpen set, the dialog loaded afresh and shown.
    void openBorderDialog() override;
    DesignFileHost& designFileWindows() override;
    void openFile() override;
    void saveFileAs() override;
    void openDesignFile(const std::string& path) override;
    void exportPicture() override;
    // The folders remembered between runs and the recently used designs.
    RecentPlaces& recentPlaces() { return recent_; }
    // Where Export Picture runs; tests answer its questions.
    PictureExporter& exporter() { return *exporter_; }
    // Set as Desktop Background, from the console's and the picture window's
    // key and from Export Picture's dialog.
    void setDesktopBackground() override;
    // Ctrl+G: the Designs window, filled afresh each time it is opened.
    void openDesignsWindow() override;
    // The window while it exists, else null.
    DesignsWindow* designsWindow() const { return designs_.get(); }
    // Where its thumbnails are kept; $XDG_CACHE_HOME/lumivane when unset.
    std::string thumbnailFolder;
    // Where its built-in designs are found; builtInDesignFolders when unset.
    std::vector<std::string> designFolders;
    // Ctrl+R in the console: a design by chance, one step of Undo.
    void makeChanceDesign() override;
    // Where it runs; tests give its session and screens.
    BackgroundCommand& backgroundCommand() { return *background_; }
    // The program's one busy state, held while Export Picture or Set as
    // Desktop Background runs.
    BusyState& busyState() { return busy_; }
    // Open File takes the text and border dialogs away while it reads a
    // design, their flags kept, and shows again those whose flags are set.
    void closeDialogsForLoading();
    void reopenDialogsAfterLoading();
    bool hasPictureWindow() const { return picture_ != nullptr; }
    // Takes the dialog away, its flag kept (Open File while it reads a design).
    void closeBorderDialog();
    // Loads the dialog afresh when its flag is set, showing the design's widths.
    void reopenBorderDialog();
    // The dialog while it exists, else null.
    BorderDialog* borderDialog() const;

    // What the border dialog asks of the program.
    void drawBorders() override;
    void showBorderHelp(QWidget* owner) override;
    // Where the console stands, for every window placed by it.
    ConsoleGeometry consoleGeometry() const override;

    // Undo and Redo, made with the owner of the design's files.
    UndoRedo& undoRedo() { return *undoRedo_; }

    ColorPicker& picker() { return picker_; }
    RainbowWindow& rainbow() { return rainbow_; }
    // Made on first use: the console comes up sooner without them.
    TextDialog& textDialog();
    FontDialog& fontDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wearIconSoon();

    AppState& state_;
    // The program's icon, drawn on a thread of its own while the console is
    // built and handed to the windows once the console's first picture is
    // on the screen: the window system's copy of the icon, every size of it,
    // is no part of that picture.
    std::future<std::vector<QImage>> iconImages_;
    bool iconAsked_ = false;
    // In use when the program hands in no remembered places of its own.
    RecentPlaces rememberNothing_;
    RecentPlaces& recent_;
    QPointer<ConsoleWindow> console_;
    DesignFiles* files_ = nullptr;
    ColorPicker picker_;
    RainbowWindow rainbow_;
    HelpDesk help_;
    std::string helpFile_;
    std::unique_ptr<ProgressWindow> progress_;
    std::unique_ptr<PictureWindow> picture_;
    std::unique_ptr<DesignFileWindows> commands_;
    // Outlives the commands that hold it.
    BusyState busy_;
    std::unique_ptr<PictureExporter> exporter_;
    std::unique_ptr<BackgroundCommand> background_;
    std::unique_ptr<DesignsWindow> designs_;
    // Shown when the console was minimised: it comes back with the console.
    bool designsShown_ = false;
    std::unique_ptr<UndoRedo> undoRedo_;
    // A dialog of the console's: it goes with the console.
    QPointer<BorderDialog> borderDialog_;
    // Kept for the program's life, while the dialogs come and go.
    TextDialogValues textValues_;
    FontNameCache fontNames_;
    std::unique_ptr<TextDialog> textDialog_;
    std::unique_ptr<FontDialog> fontDialog_;
};

}  // namespace lumivane
