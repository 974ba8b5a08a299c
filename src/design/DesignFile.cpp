#include "design/DesignFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "design/DesignCodec.h"
#include "files/ReplacingFile.h"
#include "model/Numeric.h"

namespace lumivane {
namespace fs = std::filesystem;
namespace {

// Whole twips in the 16-bit range, or nothing (NaN and infinities included).
std::optional<std::int16_t> wholeTwips(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const std::int32_t rounded = rnd(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

bool takePictureWindow(Design& design, const PictureWindowRect& rect) {
    const auto left = wholeTwips(rect.left);
    const auto top = wholeTwips(rect.top);
    const auto width = wholeTwips(rect.width);
    const auto height = wholeTwips(rect.height);
    if (!left || !top || !width || !height) return false;
    design.pictureLeft = *left;
    design.pictureTop = *top;
    design.pictureWidth = *width;
    design.pictureHeight = *height;
    return true;
}

}  // namespace

StepStatus readData(AppState& state, const std::string& openPath) {
    const StepFailure openFailed{StepError::ReadData001, {}};
    // Only plain files: a folder fails at once and a pipe would block the read.
    std::error_code ec;
    if (!fs::is_regular_file(openPath, ec)) return openFailed;
    std::ifstream in(openPath, std::ios::binary);
    if (!in) return openFailed;

    // No design file is longer than its largest strings allow; what follows is ignored.
    std::string bytes(maxDesignFileSize, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return openFailed;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return decodeDesign(bytes, state);
}

StepStatus saveData(AppState& state, const std::string& savePath, std::optional<PictureWindowRect> pictureWindow) {
    ReplacingFile out(savePath);
    if (!out.file()) return StepFailure{StepError::SaveData001, {}};
    const auto fail = [](StepError step) { return StepFailure{step, {}}; };

    Design saved = state.design;
    if (pictureWindow && !takePictureWindow(saved, *pictureWindow)) return fail(StepError::SaveData002);

    const Result<EncodedDesign, StepFailure> encoded = encodeDesign(saved);
    if (!encoded) return encoded.failure();

    const std::size_t written = std::fwrite(encoded->bytes.data(), 1, encoded->bytes.size(), out.file());
    if (written != encoded->bytes.size()) return fail(saveStageAt(*encoded, written));
    if (!out.finish()) return fail(StepError::SaveData012);
    // The target itself could not be replaced (a folder of that name, say).
    if (!out.replace()) return fail(StepError::SaveData001);

    state.design = saved;
    return {};
}

}  // namespace lumivane
