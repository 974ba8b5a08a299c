/*
 * Holds the export's rules apart from any window: which format and file name a chosen name leads
 * to, which sizes are offered, and whether the typed size can be made. planExport brings these
 * together, reading both sides, weighing the memory and then settling the target, and gives back
 * either a whole plan or one refusal for the user. The functions keep no state; rememberExport
 * changes only the choices handed to it.
 */
#include "export/ExportPlan.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "model/DevicePixels.h"
#include "picture/FinishedPicture.h"

namespace lumivane {
namespace {

// Clamped while still a long long, so a huge side cannot wrap when narrowed to int; zero and
// negative sides become 1.
int heldSide(long long side) { return static_cast<int>(std::clamp<long long>(side, 1, maxPictureSide)); }

// The offered format whose extension ends the name, if any.
const ExportFilter* typedFilter(std::string_view name) {
    const std::optional<PictureFormat> format = pictureFormatOfName(name);
    return format ? &exportFilter(*format) : nullptr;
}

// Cuts spaces and tabs from both ends: " 80 " has its first digit at 1 and its last at 2, so two
// characters are kept. Blank text returns early, as there is no first position to count from.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A side as typed: a whole number from 1 to maxPictureSide, else why not.
Result<int> readSide(std::string_view typed, const char* which) {
    const std::string_view text = trimmed(typed);
    const std::string range = "a whole number of pixels from 1 to " + std::to_string(maxPictureSide);
    if (text.empty()) return Failure{std::string("Enter the picture's ") + which + ": " + range + "."};
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12a" leaves end short of the
    // text's end, and a number too long for long long sets ec. Both are refused, as is "+5", since
    // from_chars takes no plus sign.
    const bool whole = ec == std::errc{} && end == text.data() + text.size();
    if (!whole || value < 1 || value > maxPictureSide)
        return Failure{std::string("The picture's ") + which + " must be " + range + ", not \"" + std::string(text) +
                       "\"."};
    return static_cast<int>(value);
}

// Rounds up to whole units of 2^20 bytes: 1 byte gives "1 MB" and 1048577 bytes give "2 MB".
std::string megabytes(std::uint64_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB"; }

}  // namespace

const ExportFilter& exportFilter(PictureFormat format) {
    // The indexes rest on the order of kExportFilters, PNG first and BMP second; reordering that
    // table means changing this line too.
    return format == PictureFormat::Bmp ? kExportFilters[1] : kExportFilters[0];
}

PictureFormat formatOfFilter(std::string_view name) {
    for (const ExportFilter& filter : kExportFilters) {
        if (name == filter.name) return filter.format;
    }
    return PictureFormat::Png;
}

ExportTarget exportTarget(const std::string& chosenPath, PictureFormat filterFormat) {
    if (const ExportFilter* typed = typedFilter(chosenPath)) return {chosenPath, typed->format};
    // With the BMP filter "sky" becomes "sky.bmp" and "sky.jpg" becomes "sky.jpg.bmp": the old
    // ending is kept, not replaced.
    return {chosenPath + exportFilter(filterFormat).extension, filterFormat};
}

std::string nameForFilter(const std::string& typedName, PictureFormat filterFormat) {
    const ExportFilter* typed = typedFilter(typedName);
    if (!typed) return typedName;
    // Only the extension's length is used, so its case does not matter: "sky.PNG" has 7
    // characters, less 4 leaves "sky", and the BMP filter makes it "sky.bmp".
    const std::size_t stem = typedName.size() - std::string_view(typed->extension).size();
    return typedName.substr(0, stem) + exportFilter(filterFormat).extension;
}

std::string offeredExportName(PictureFormat format) { return std::string("picture") + exportFilter(format).extension; }

PictureSizePixels defaultExportSize(const std::optional<PictureSizePixels>& windowPicture, const Design& design,
                                    const WorkingValues& working) {
    const PictureSizePixels size = windowPicture ? *windowPicture : designPicturePixels(design, working);
    return {heldSide(size.width), heldSide(size.height)};
}

PictureSizePixels nativeScreenSize(int logicalWidth, int logicalHeight, double devicePixelRatio) {
    const DeviceSize native = devicePixelSize(logicalWidth, logicalHeight, devicePixelRatio);
    return {heldSide(native.width), heldSide(native.height)};
}

std::uint64_t exportBytesNeeded(PictureSizePixels size) {
    // A negative side counts as 0; cast directly, it would turn into an enormous unsigned number.
    // A 1920 x 1080 picture comes to 2 * 4 * 1920 * 1080 = 16588800 bytes.
    const auto side = [](int s) { return static_cast<std::uint64_t>(std::max(s, 0)); };
    return 2 * 4 * side(size.width) * side(size.height);
}

Result<ExportPlan> planExport(const std::string& chosenPath, PictureFormat filterFormat, std::string_view widthText,
                              std::string_view heightText, std::optional<std::uint64_t> freeBytes) {
    // The width is judged before the height, so when both are wrong the user is told of the width
    // alone.
    const Result<int> width = readSide(widthText, "width");
    if (!width) return width.failure();
    const Result<int> height = readSide(heightText, "height");
    if (!height) return height.failure();
    const PictureSizePixels size{*width, *height};
    const std::uint64_t needed = exportBytesNeeded(size);
    // With the free memory unknown the check is skipped, and a need exactly equal to it passes.
    if (freeBytes && needed > *freeBytes)
        return Failure{"A picture of " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                       " pixels needs about " + megabytes(needed) + " of memory while it is made, and only " +
                       megabytes(*freeBytes) + " are free. Choose a smaller size."};
    // The plan's dpi keeps its default of 96 here; a caller that wants another sets it afterwards.
    return ExportPlan{exportTarget(chosenPath, filterFormat), size};
}

void rememberExport(ExportChoices& choices, const ExportTarget& target) {
    choices.folder = std::filesystem::path(target.path).parent_path().string();
    choices.format = target.format;
}

}  // namespace lumivane
