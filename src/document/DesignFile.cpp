#include "document/DesignFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "document/DesignCodec.h"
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

// A new file beside the target, opened exclusively ("x") so that another
// writer's temporary file is never reused.
std::FILE* createTemporaryBeside(const std::string& target, std::string& tempPath) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 8; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        tempPath = target + suffix;
        if (std::FILE* f = std::fopen(tempPath.c_str(), "wbx")) return f;
        std::error_code ec;
        if (!fs::exists(tempPath, ec)) break;  // not a clash: the folder refuses us
    }
    tempPath.clear();
    return nullptr;
}

void removeQuietly(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

}  // namespace

std::optional<StepFailure> readData(AppState& state, const std::string& openPath) {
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

std::optional<StepFailure> saveData(AppState& state, const std::string& savePath,
                                    std::optional<PictureWindowRect> pictureWindow) {
    std::string tempPath;
    std::FILE* file = createTemporaryBeside(savePath, tempPath);
    if (!file) return StepFailure{StepError::SaveData001, {}};
    auto fail = [&](StepError step) -> std::optional<StepFailure> {
        if (file) std::fclose(file);
        removeQuietly(tempPath);
        return StepFailure{step, {}};
    };

    Design saved = state.design;
    if (pictureWindow && !takePictureWindow(saved, *pictureWindow)) return fail(StepError::SaveData002);

    const EncodedDesign encoded = encodeDesign(saved);
    if (encoded.error) return fail(*encoded.error);

    const std::size_t written = std::fwrite(encoded.bytes.data(), 1, encoded.bytes.size(), file);
    if (written != encoded.bytes.size()) return fail(saveStageAt(encoded, written));
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    if (!flushed || !closed) return fail(StepError::SaveData012);

    // A replaced file keeps the permissions it had.
    std::error_code statusError;
    const fs::file_status earlier = fs::status(savePath, statusError);
    if (fs::is_regular_file(earlier)) fs::permissions(tempPath, earlier.permissions(), statusError);

    std::error_code renameError;
    fs::rename(tempPath, savePath, renameError);
    // The target itself could not be replaced (a folder of that name, say).
    if (renameError) return fail(StepError::SaveData001);

    state.design = saved;
    return std::nullopt;
}

}  // namespace lumivane
