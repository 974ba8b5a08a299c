#pragma once
#include <optional>
#include <string>

#include "design/DesignFile.h"
#include "model/AppState.h"
#include "model/Result.h"
#include "model/StepError.h"

namespace lumivane {

// What the two file dialogs remember while the program runs; never saved.
struct FileDialogChoices {
    std::string openFolder;
    std::string openTitle;  // file name without its folder
    std::string openPath;
    std::string saveFolder;
    std::string saveTitle;
    std::string savePath;
};

// One showing of the platform's file dialog.
struct FileDialogRequest {
    bool save = false;          // a Save dialog asks before overwriting a file
    std::string title;          // " Open" or " Save As"
    std::string folder;         // shown first
    std::string fileName;       // offered as the name
    std::string helpFile;
};

// The file the user chose: its full path and its title (name without folder).
struct ChosenFile {
    std::string path;
    std::string title;
};

// Where the steps of Open, Save As, Copy, Show and Undo are carried out: the
// windows and the platform. The commands decide the order; the host carries
// out each step.
class DesignFileHost {
public:
    virtual ~DesignFileHost() = default;

    // The file dialog; nothing when the user cancels.
    virtual std::optional<ChosenFile> chooseFile(const FileDialogRequest& request) = 0;
    // rainbowWindowOpen cleared and the rainbow options unloaded.
    virtual void closeRainbowWindow() = 0;
    // The text and border dialogs unloaded while a design is read, their
    // flags kept; shown again afterwards when their flags are set.
    virtual void closeDialogsForLoading() = 0;
    virtual void reopenDialogsAfterLoading() = 0;
    // The display surface cleared to its background colour; every label's caption "".
    virtual void clearPicture() = 0;
    virtual void clearLabels() = 0;
    // The console brought into line with the design (from the rainbow box: 0).
    virtual void refreshConsole() = 0;
    // The rainbow options, while open, show the design's palette and order.
    virtual void refreshRainbowWindow() = 0;
    virtual void drawPreview() = 0;
    // The picture window placed at the design's place and size (twips),
    // created on first use; shown with pictureWindowOpen set.
    virtual void placePictureWindow(int left, int top, int width, int height) = 0;
    virtual void showPictureWindow() = 0;
    virtual void buildTiledPicture() = 0;
    virtual void writeSizeReadout() = 0;
    virtual void applyTextItems() = 0;
    virtual void drawBorders() = 0;
    virtual void printTextItems() = 0;
    virtual void showColorInPalette(RgbColor color) = 0;
    // Lets pending window messages run.
    virtual void processEvents() = 0;
    // The picture window's place and size, twips, for the design file.
    virtual std::optional<PictureWindowRect> pictureWindowPlace() = 0;
    // Shows a failed step in the program's message box.
    virtual void reportFailedStep(const StepFailure& failure) = 0;
    // " Save As Bitmap File?": true on Yes.
    virtual bool askSaveBitmap() = 0;
    // Writes the display surface's image as a bitmap file, or says why it could not.
    virtual Status writeBitmap(const std::string& path) = 0;
    // Tells the user that the bitmap at `path` was not written, and why.
    virtual void reportBitmapNotWritten(const std::string& path, const std::string& reason) = 0;
    // The clipboard emptied, then the display surface's image put on it.
    virtual void clearClipboard() = 0;
    virtual void copyPictureToClipboard() = 0;
    // The folder a design was last opened or saved in by an earlier run,
    // while it exists; empty when there is none.
    virtual std::string rememberedDesignFolder() = 0;
    // A design was read from or written to `path`: its folder is remembered
    // for the next run and the design joins the recently used files.
    virtual void designFileUsed(const std::string& path) = 0;
};

inline constexpr const char* kOpenDialogTitle = " Open";
inline constexpr const char* kSaveDialogTitle = " Save As";

// The bitmap written beside a saved design: the part of the design's title
// before its first "." followed by ".bmp"; a title without "." gets ".bmp"
// added.
std::string bitmapFileName(const std::string& saveTitle);

// The toolbar's Open File, Save File as, Copy to Clipboard and Show on Main
// Screen, step by step. The dialogs start the first time in the folder an
// earlier run remembered, else in appFolder, where the help file lies.
void openFile(AppState& state, FileDialogChoices& choices, DesignFileHost& host, const std::string& appFolder);
void saveFileAs(AppState& state, FileDialogChoices& choices, DesignFileHost& host, const std::string& appFolder);
void copyToClipboard(DesignFileHost& host);
void showOnMainScreen(AppState& state, DesignFileHost& host);

// Opens the design at `path` as Open File does once a file is chosen: for a
// design named on the command line. The choices take the path, title and folder.
void openChosenFile(AppState& state, FileDialogChoices& choices, DesignFileHost& host, const ChosenFile& file,
                    const std::string& appFolder);

// A design the program made (Ctrl+R's design by chance) becomes the design,
// shown by the steps Open File takes once a file is read; the picture
// window keeps its place and size.
void openMadeDesign(AppState& state, DesignFileHost& host, Design design);

// Undo and Redo: `design` becomes the design and every window shows it by
// the steps Open File takes once a file is read, clamped alike. The picture
// window is rebuilt only while it is open, and moved only when the design's
// place for it differs (an undo or redo across an opened file). Nothing is written.
void restoreDesign(AppState& state, DesignFileHost& host, const Design& design);

}  // namespace lumivane
