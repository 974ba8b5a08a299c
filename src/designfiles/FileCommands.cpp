#include "designfiles/FileCommands.h"

#include "help/HelpFile.h"
#include "install/AppFolder.h"
#include "model/ClampDesign.h"
#include "model/RainbowMode.h"

namespace lumivane {

namespace {

// Where a dialog starts the first time in a run.
std::string firstDesignFolder(DesignFileHost& host, const std::string& appFolder) {
    const std::string remembered = host.rememberedDesignFolder();
    return remembered.empty() ? appFolder : withTrailingSlash(remembered);
}

}  // namespace

std::string bitmapFileName(const std::string& saveTitle) {
    return saveTitle.substr(0, saveTitle.find('.')) + ".bmp";
}

namespace {

enum class DesignArrival {
    FromFile,              // the picture window placed and shown, whether open or not
    FromHistory,           // the picture window, if open, rebuilt where it stands
    FromHistoryElsewhere,  // the same, placed where the design puts it
};

bool samePicturePlace(const Design& a, const Design& b) {
    return a.pictureLeft == b.pictureLeft && a.pictureTop == b.pictureTop && a.pictureWidth == b.pictureWidth &&
           a.pictureHeight == b.pictureHeight;
}

// Every window brought into line with the design just read or restored.
void showArrivedDesign(AppState& state, DesignFileHost& host, DesignArrival arrival) {
    WorkingValues& w = state.working;
    const bool fromFile = arrival == DesignArrival::FromFile;
    const bool picture = fromFile || w.pictureWindowOpen;
    w.progressOnResize = false;
    if (picture) w.showProgress = true;
    host.closeDialogsForLoading();
    if (picture) {
        host.clearPicture();
        host.clearLabels();
    }
    host.refreshConsole();
    host.refreshRainbowWindow();
    host.drawPreview();
    const Design& d = state.design;
    if (picture) {
        if (arrival != DesignArrival::FromHistory)
            host.placePictureWindow(d.pictureLeft, d.pictureTop, d.pictureWidth, d.pictureHeight);
        host.showPictureWindow();
        host.buildTiledPicture();
        host.applyTextItems();
        host.drawBorders();
    }
    w.loadingDesign = false;
    host.showColorInPalette(d.colors[0]);
    w.progressOnResize = true;
    host.reopenDialogsAfterLoading();
}

}  // namespace

void openFile(AppState& state, FileDialogChoices& choices, DesignFileHost& host, const std::string& appFolder) {
    state.working.loadingDesign = true;
    host.closeRainbowWindow();
    if (choices.openFolder.empty()) choices.openFolder = firstDesignFolder(host, appFolder);
    const auto chosen =
        host.chooseFile({false, kOpenDialogTitle, choices.openFolder, choices.openTitle, helpFilePath(appFolder)});
    if (!chosen) {
        // Cancelled: the rainbow window stays closed, nothing else has changed.
        state.working.loadingDesign = false;
        return;
    }
    openChosenFile(state, choices, host, *chosen, appFolder);
}

void openChosenFile(AppState& state, FileDialogChoices& choices, DesignFileHost& host, const ChosenFile& file,
                    const std::string& appFolder) {
    WorkingValues& w = state.working;
    w.loadingDesign = true;
    choices.openPath = file.path;
    choices.openTitle = file.title;
    choices.openFolder = folderOf(file.path, appFolder);

    // The file is read before anything is cleared or closed: the reader
    // commits nothing unless the whole file is there, so a file that cannot
    // be read leaves the design, the console, the picture and its labels
    // exactly as they were, and nothing is redrawn from a half-read design.
    if (const StepStatus read = readData(state, file.path); !read) {
        host.reportFailedStep(read.failure());
        w.loadingDesign = false;
        return;
    }
    // In range before any window sees it: clearing the picture may create
    // the picture window, whose labels take the design's font sizes.
    clampDesign(state.design);
    host.designFileUsed(file.path);
    showArrivedDesign(state, host, DesignArrival::FromFile);
}

void openMadeDesign(AppState& state, DesignFileHost& host, Design design) {
    WorkingValues& w = state.working;
    w.loadingDesign = true;
    if (const std::optional<PictureWindowRect> place = host.pictureWindowPlace()) {
        // Whole twips in the design's range already: the window's own numbers.
        design.pictureLeft = static_cast<std::int16_t>(place->left);
        design.pictureTop = static_cast<std::int16_t>(place->top);
        design.pictureWidth = static_cast<std::int16_t>(place->width);
        design.pictureHeight = static_cast<std::int16_t>(place->height);
    } else {
        design.pictureLeft = state.design.pictureLeft;
        design.pictureTop = state.design.pictureTop;
        design.pictureWidth = state.design.pictureWidth;
        design.pictureHeight = state.design.pictureHeight;
    }
    state.design = design;
    clampDesign(state.design);
    // The rainbow options take its palette and order, as from a file.
    if (const auto choice = decodeRainbowMode(state.design.rainbowMode)) {
        w.rainbowPalette = choice->palette;
        w.rainbowInverse = choice->inverse;
    }
    showArrivedDesign(state, host, DesignArrival::FromFile);
}

void restoreDesign(AppState& state, DesignFileHost& host, const Design& design) {
    const bool placeChanged = !samePicturePlace(state.design, design);
    state.working.loadingDesign = true;
    state.design = design;
    clampDesign(state.design);
    showArrivedDesign(state, host, placeChanged ? DesignArrival::FromHistoryElsewhere : DesignArrival::FromHistory);
}

void saveFileAs(AppState& state, FileDialogChoices& choices, DesignFileHost& host, const std::string& appFolder) {
    host.closeRainbowWindow();
    if (choices.saveFolder.empty()) choices.saveFolder = firstDesignFolder(host, appFolder);
    const auto chosen =
        host.chooseFile({true, kSaveDialogTitle, choices.saveFolder, choices.saveTitle, helpFilePath(appFolder)});
    if (!chosen) return;
    choices.savePath = chosen->path;
    choices.saveFolder = folderOf(chosen->path, appFolder);
    choices.saveTitle = chosen->title;

    if (const StepStatus saved = saveData(state, choices.savePath, host.pictureWindowPlace()); !saved) {
        host.reportFailedStep(saved.failure());
    } else {
        host.designFileUsed(choices.savePath);
    }

    // Asked whether or not the design was saved.
    if (!host.askSaveBitmap()) return;
    host.printTextItems();
    host.clearLabels();
    const std::string bitmap = choices.saveFolder + bitmapFileName(choices.saveTitle);
    if (const Status written = host.writeBitmap(bitmap); !written)
        host.reportBitmapNotWritten(bitmap, written.failure().reason);
}

void copyToClipboard(DesignFileHost& host) {
    host.printTextItems();
    host.clearLabels();
    host.clearClipboard();
    host.processEvents();
    host.copyPictureToClipboard();
}

void showOnMainScreen(AppState& state, DesignFileHost& host) {
    WorkingValues& w = state.working;
    host.closeRainbowWindow();
    w.progressOnResize = false;
    w.showProgress = true;
    host.drawPreview();
    host.processEvents();
    host.closeRainbowWindow();
    host.showPictureWindow();
    host.buildTiledPicture();
    host.writeSizeReadout();
    host.processEvents();
    host.drawBorders();
    w.showProgress = false;
    w.progressOnResize = true;
}

}  // namespace lumivane
