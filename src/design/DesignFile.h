#pragma once
#include <optional>
#include <string>

#include "model/AppState.h"
#include "model/StepError.h"

namespace lumivane {

// The picture window's current place and size, twips, as the window reports them.
struct PictureWindowRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Reads the design file at openPath into the state. Fails with the step
// (ReadData001 to ReadData012) when the file is missing, unreadable or
// ends before its last record; the state is then left exactly as it was.
// Values are stored as read; clampDesign is the caller's next step.
StepStatus readData(AppState& state, const std::string& openPath);

// Writes the design to savePath, taking the picture window's place and size
// (rounded, halves to even) when given and the design's own otherwise.
// The file is built in memory, written beside the target and renamed over it
// only when complete, so a failed save leaves any earlier file as it was and
// the design unchanged. Fails with the stage (SaveData001 to SaveData012).
StepStatus saveData(AppState& state, const std::string& savePath, std::optional<PictureWindowRect> pictureWindow);

}  // namespace lumivane
