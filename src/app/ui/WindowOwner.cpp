/*
 * Creates the program's secondary windows and moves them along with the console's life: start,
 * minimise, restore and close. Attaching has a fixed order: attachConsole makes the command host
 * and the picker's anchor, and attachDesignFiles then needs the console to build Undo and Redo.
 * Most heavy windows are made on first use, so their pointers may be null and are tested wherever
 * a window should not be made just to be hidden. Open flags in the shared working values, rather
 * than the windows themselves, decide what comes back after a minimise or a load.
 */
#include "app/ui/WindowOwner.h"

#include "app/ui/DesignFileWindows.h"
#include "background/BackgroundKeys.h"
#include "background/ui/BackgroundCommand.h"
#include "chance/ChanceDesign.h"
#include "chance/ChanceSeed.h"
#include "designfiles/ui/DesignFiles.h"
#include "export/ExportKeys.h"
#include "export/ui/PictureExporter.h"
#include "gallery/DesignFolders.h"
#include "gallery/ThumbnailCache.h"
#include "gallery/ui/DesignsWindow.h"
#include "history/ui/UndoRedo.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QTimer>
#include <cstdlib>

#include "about/ui/AboutBox.h"
#include "console/WindowRestore.h"
#include "install/AppFolder.h"
#include "platform/AppIcon.h"
#include "console/ui/ConsoleWindow.h"
#include "picture/ui/BorderDialog.h"
#include "picture/ui/PictureWindow.h"
#include "model/DevicePixels.h"
#include "picture/ui/ProgressWindow.h"
#include "platform/widgets/KeyShortcut.h"
#include "platform/widgets/MessageBox.h"

namespace lumivane {

// The icon drawing starts here on its own thread and is collected in wearIconSoon. Without a
// RecentPlaces from the caller, recent_ refers to the member rememberNothing_, so later code needs
// no null check. The callbacks given to the progress window and the exporter read picture_ and the
// console when they are called, since neither exists yet.
WindowOwner::WindowOwner(AppState& state, const PaletteTable& palette, RecentPlaces* recent)
    : state_(state), iconImages_(std::async(std::launch::async, appIconImages)),
      recent_(recent ? *recent : rememberNothing_), picker_(state, palette), rainbow_(state),
      helpFile_(helpFilePath()),
      progress_(std::make_unique<ProgressWindow>(state.working, [this] { return consoleGeometry(); })),
      exporter_(std::make_unique<PictureExporter>(state, recent_, busy_,
                                                  [this]() -> std::optional<PictureExporter::ShownPicture> {
                                                      // A picture window that was made but never shown
                                                      // counts as no picture, because other steps can
                                                      // create it without showing it.
                                                      if (!picture_ || !picture_->hasBeenShown()) return std::nullopt;
                                                      const QSize size = picture_->pictureSize();
                                                      return PictureExporter::ShownPicture{
                                                          {size.width(), size.height()},
                                                          deviceDpi(picture_->pixelRatio())};
                                                  })),
      background_(std::make_unique<BackgroundCommand>(state, busy_)) {
    exporter_->backgroundRequested = [this] { setDesktopBackground(); };
    exporter_->backgroundKeys = kSetBackgroundKeys;
}

// Both pointers are QPointers, so they are null if the console went first. The border dialog is
// the console's child but holds a reference to this owner, so it must be deleted here when the
// console lives on.
WindowOwner::~WindowOwner() {
    if (console_) console_->removeEventFilter(this);
    delete borderDialog_.data();
}

void WindowOwner::attachConsole(ConsoleWindow& console) {
    console_ = &console;
    // The picker stands at the console's outer right edge, level with its top.
    picker_.setAnchor([&console] {
        // Adds the width instead of using right(), which in Qt is one pixel less: a frame at x 100
        // and 400 wide gives 500, the first column outside it.
        const QRect outer = console.frameGeometry();
        return QPoint(outer.x() + outer.width(), outer.y());
    });
    connect(&picker_, &ColorPicker::patternColorWritten, &console, &ConsoleWindow::paintColorBox);
    connect(&picker_, &ColorPicker::patternColorChosen, &console, &ConsoleWindow::setBoldColorLabel);
    rainbow_.setRainbowBoxTicked([&console] { return console.rainbowBoxTicked(); });
    // The window system may tell the console's frame only after the first
    // showing: the picker follows until the user moves it. The first paint
    // brings the program's icon.
    console.installEventFilter(this);
    commands_ = std::make_unique<DesignFileWindows>(state_, *this, console);
}

// Must follow attachConsole, because console_ is dereferenced here. The file commands below use
// files_ without a test, so they must not run before this.
void WindowOwner::attachDesignFiles(DesignFiles& files) {
    files_ = &files;
    undoRedo_ = std::make_unique<UndoRedo>(state_, files, *console_);
}

DesignFileHost& WindowOwner::designFileWindows() { return *commands_; }

void WindowOwner::openFile() { files_->openFile(); }

void WindowOwner::saveFileAs() { files_->saveFileAs(); }

void WindowOwner::openDesignFile(const std::string& path) { files_->openDesignFile(path); }

void WindowOwner::exportPicture() { exporter_->run(console_); }

void WindowOwner::setDesktopBackground() { background_->run(console_); }

void WindowOwner::openDesignsWindow() {
    // The window is made once and kept, so a change to thumbnailFolder after the first opening has
    // no effect.
    if (!designs_) {
        std::string cache = thumbnailFolder;
        if (cache.empty()) {
            const char* cacheHome = std::getenv("XDG_CACHE_HOME");
            const char* home = std::getenv("HOME");
            // An unset variable is passed as an empty optional, which keeps it distinct from one
            // set to an empty text; building a std::string from a null pointer would not be
            // allowed.
            cache = thumbnailCacheFolder(cacheHome ? std::optional<std::string>(cacheHome) : std::nullopt,
                                         home ? std::optional<std::string>(home) : std::nullopt);
        }
        designs_ = std::make_unique<DesignsWindow>(cache);
        // Opened as Open File opens a chosen file; set without opening it.
        connect(designs_.get(), &DesignsWindow::openRequested, this,
                [this](const QString& path) { openDesignFile(path.toStdString()); });
        connect(designs_.get(), &DesignsWindow::backgroundRequested, this, [this](const QString& path) {
            background_->runDesignFile(designs_.get(), path.toStdString(), BackgroundModes::Both);
        });
        connect(designs_.get(), &DesignsWindow::darkBackgroundRequested, this, [this](const QString& path) {
            background_->runDesignFile(designs_.get(), path.toStdString(), BackgroundModes::DarkOnly);
        });
    }
    // Unlike the thumbnail folder, the design folders are looked up at each opening, and the
    // entries are filled again so that recently used designs appear.
    std::vector<std::string> folders = designFolders;
    if (folders.empty()) {
        const char* dataDirs = std::getenv("XDG_DATA_DIRS");
        folders = builtInDesignFolders(appFolder(), dataDirs ? std::optional<std::string>(dataDirs) : std::nullopt);
    }
    designs_->showEntries(galleryEntries(recent_.recentDesigns(kRecentDesignsShown), builtInDesigns(folders)));
    designs_->show();
    // Showing a window that is already visible doesn't bring it forward, so it is activated as
    // well.
    designs_->activateWindow();
}

void WindowOwner::makeChanceDesign() {
    // A step of its own: what changed before is closed first, and the new
    // design at once, so two presses in a row are two steps.
    if (undoRedo_) undoRedo_->settle();
    files_->openMadeDesign(chanceDesign(freshSeed()));
    if (undoRedo_) undoRedo_->settle();
}

void WindowOwner::closeDialogsForLoading() {
    closeTextDialog();
    closeBorderDialog();
}

void WindowOwner::reopenDialogsAfterLoading() {
    reopenTextDialog();
    reopenBorderDialog();
}

// Every window of the program wears its icon, from the turn of the event
// loop after the console's first paint.
void WindowOwner::wearIconSoon() {
    // The flag stops a second paint from queuing another get() before the first has run; a future
    // gives its value once and is invalid afterwards.
    if (!iconImages_.valid() || iconAsked_) return;
    iconAsked_ = true;
    // With this owner as context, the call is dropped if the owner is destroyed first. If the
    // drawing thread is still at work, get() waits for it on the event loop.
    QTimer::singleShot(0, this, [this] { QApplication::setWindowIcon(iconOf(iconImages_.get())); });
}

bool WindowOwner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == console_) wearIconSoon();
    // The filter outlives the console: while the console is being destroyed
    // it is no longer a ConsoleWindow (qobject_cast asks the object itself),
    // and neither it nor the picker's anchor on it may be used.
    if (event->type() != QEvent::Move && event->type() != QEvent::Resize) return QObject::eventFilter(watched, event);
    auto* console = qobject_cast<ConsoleWindow*>(watched);
    if (console && console == console_) picker_.followAnchor();
    // The base filter returns false, so the console still receives the event it was watched for.
    return QObject::eventFilter(watched, event);
}

void WindowOwner::showColorPicker() { picker_.showPicker(); }

void WindowOwner::hideColorPicker() { picker_.hidePicker(); }

void WindowOwner::pointPickerAt(int target, int index) { picker_.pointPickerAt(target, index); }

void WindowOwner::consoleColorBoxClicked(int index) { picker_.consoleColorBoxClicked(index); }

// The flag is set even when no console is attached, though the window then stays shut, as its
// place comes from the console.
void WindowOwner::openRainbowWindow() {
    state_.working.rainbowWindowOpen = true;
    if (console_) rainbow_.open(console_->rainbowWindowPlace());
}

void WindowOwner::closeRainbowWindow() {
    state_.working.rainbowWindowOpen = false;
    rainbow_.unload();
}

// The viewer stands in for the platform's help call; what it finds, or
// fails to find, it reports itself.
void WindowOwner::showHelp(HelpRequest request) {
    std::vector<QRect> keepClear;
    // The picker's frame is handed over as an area to keep clear, and only while the picker is
    // visible.
    if (picker_.isVisible()) keepClear.push_back(picker_.frameGeometry());
    help_.showHelp(console_, helpFile_, request.command, request.data, keepClear);
}

void WindowOwner::showAboutBox() {
    AboutBox box(state_.working, console_);
    box.exec();
}

// Every caller may be the one that creates the window, so use hasPictureWindow() or picture_ where
// creation isn't wanted. The connections are made inside the branch, once per window; repeated,
// they would run a command several times for one key press.
PictureWindow& WindowOwner::pictureWindow() {
    if (!picture_) {
        picture_ = std::make_unique<PictureWindow>(state_, *progress_, [this] { return consoleGeometry(); });
        // The picture window answers to the keys of the commands that send its picture out.
        connect(keyShortcut(kExportPictureKeys, picture_.get()), &QShortcut::activated, this,
                &WindowOwner::exportPicture);
        connect(keyShortcut(kSetBackgroundKeys, picture_.get()), &QShortcut::activated, this,
                &WindowOwner::setDesktopBackground);
        // Opened as a design dropped on the console is.
        connect(picture_.get(), &PictureWindow::designDropped, this, [this](const QString& path) {
            // Tested because a window can be made before attachDesignFiles; a design dropped then
            // is ignored.
            if (files_) files_->openDesignFile(path.toStdString());
        });
    }
    return *picture_;
}

void WindowOwner::buildTiledPicture() { pictureWindow().buildTiledPicture(); }

void WindowOwner::openBorderDialog() {
    state_.working.borderDialogOpen = true;
    // The QPointer empties itself when the console takes the dialog down with it, so a new one is
    // made then. An existing dialog is reused, and load() runs in both cases.
    if (!borderDialog_) borderDialog_ = new BorderDialog(state_, *this, console_);
    borderDialog_->load();
}

BorderDialog* WindowOwner::borderDialog() const { return borderDialog_.data(); }

void WindowOwner::closeBorderDialog() {
    if (borderDialog_) borderDialog_->unload();
}

void WindowOwner::reopenBorderDialog() {
    if (state_.working.borderDialogOpen) openBorderDialog();
}

void WindowOwner::drawBorders() { pictureWindow().drawBorders(); }

void WindowOwner::showBorderHelp(QWidget* owner) {
    const HelpRequest topic = borderDialogHelp();
    help_.showHelp(owner, helpFile_, topic.command, topic.data);
}

// Before the console is attached: at the screen's corner, with the frame
// height last measured.
ConsoleGeometry WindowOwner::consoleGeometry() const {
    if (console_) return console_->consoleGeometry();
    ConsoleGeometry unattached;
    unattached.frameHeight = state_.working.consoleFrameHeight;
    unattached.scale = TwipScale::of(state_.working);
    return unattached;
}

// Sets the flag before opening, which is what later lets reopenTextDialog bring the dialog back.
void WindowOwner::openTextDialog() {
    state_.working.textDialogOpen = true;
    textDialog().open(consoleGeometry());
}

// The dialog works on textValues_, which belongs to the owner, so the values don't depend on when
// the dialog is made.
TextDialog& WindowOwner::textDialog() {
    if (!textDialog_) textDialog_ = std::make_unique<TextDialog>(state_, textValues_, *this);
    return *textDialog_;
}

FontDialog& WindowOwner::fontDialog() {
    if (!fontDialog_) fontDialog_ = std::make_unique<FontDialog>(state_, fontNames_, *this);
    return *fontDialog_;
}

// A dialog not yet made is not on the screen: unloading it needs nothing.
void WindowOwner::closeTextDialog() {
    if (textDialog_) textDialog_->unload();
}

void WindowOwner::reopenTextDialog() {
    // Tests the flag before calling textDialog(), so a dialog that isn't wanted is not created.
    if (!state_.working.textDialogOpen) return;
    textDialog().open(consoleGeometry());
}

void WindowOwner::openFontDialog() {
    fontDialog().openForSelectedItem(consoleGeometry());
}

void WindowOwner::applyTextItems() { pictureWindow().applyTextItems(); }

void WindowOwner::showHelp(QWidget* owner, HelpRequest request) {
    help_.showHelp(owner, helpFile_, request.command, request.data);
}

void WindowOwner::reportFailure(QWidget* owner, const QString& message) { showStopMessage(owner, message); }

void WindowOwner::consoleStarted() {
    if (undoRedo_) undoRedo_->start();
}

// Unloads the rainbow window directly, not through closeRainbowWindow, which would clear
// rainbowWindowOpen; the working values are what consoleRestored goes by.
void WindowOwner::consoleMinimised() {
    picker_.unload();
    rainbow_.unload();
    closeBorderDialog();
    // Hidden, not closed: the picture stays for the restore.
    if (picture_) picture_->hide();
    closeTextDialog();
    if (fontDialog_) fontDialog_->unload();
    // Noted before hide(), after which isVisible() would be false. The Designs window has no place
    // in windowsToRestore, so this member remembers it instead.
    designsShown_ = designs_ && designs_->isVisible();
    if (designs_) designs_->hide();
}

void WindowOwner::consoleRestored() {
    if (designsShown_ && designs_) designs_->show();
    // Cleared after use, so that a further restore doesn't bring back a Designs window closed in
    // the meantime.
    designsShown_ = false;
    // The windows come back in the order windowsToRestore gives. The rainbow window and the picker
    // are opened directly, while the two dialogs go through the methods that handle their flags.
    for (const RestorableWindow window : windowsToRestore(state_.working)) {
        switch (window) {
            case RestorableWindow::Rainbow:
                if (console_) rainbow_.open(console_->rainbowWindowPlace());
                break;
            case RestorableWindow::TextDialog: reopenTextDialog(); break;
            case RestorableWindow::Picture: pictureWindow().showPicture(); break;
            case RestorableWindow::BorderDialog: openBorderDialog(); break;
            case RestorableWindow::ColorPicker: picker_.showPicker(); break;
        }
    }
}

// The picture window is hidden, not destroyed, and the progress window is finished as well.
// Windows made on first use are tested for null, so closing never creates one. The Designs window
// is closed rather than hidden, as no restore follows.
void WindowOwner::consoleClosing() {
    rainbow_.unload();
    picker_.unload();
    closeBorderDialog();
    if (picture_) picture_->hide();
    progress_->finish();
    closeTextDialog();
    if (fontDialog_) fontDialog_->unload();
    if (designs_) designs_->close();
}

}  // namespace lumivane
