#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/Design.h"
#include "model/Result.h"
#include "model/WorkingValues.h"
#include "picture/PictureFile.h"
#include "picture/PicturePlace.h"

namespace lumivane {

// The formats the export offers, in the order its dialog lists them.
struct ExportFilter {
    PictureFormat format;
    const char* name;       // as the dialog lists it
    const char* extension;  // with its dot
};
inline constexpr std::array<ExportFilter, 2> kExportFilters{{
    {PictureFormat::Png, "PNG Picture (*.png)", ".png"},
    {PictureFormat::Bmp, "BMP Picture (*.bmp)", ".bmp"},
}};
const ExportFilter& exportFilter(PictureFormat format);
// The format of the filter with this name; PNG for a name the dialog does not list.
PictureFormat formatOfFilter(std::string_view name);

// Where the picture goes and in which format.
struct ExportTarget {
    std::string path;
    PictureFormat format = PictureFormat::Png;
    friend bool operator==(const ExportTarget&, const ExportTarget&) = default;
};

// A name ending in .png or .bmp (in any case) is written in that format as
// it stands; any other name gets the chosen filter's extension added and
// takes its format.
ExportTarget exportTarget(const std::string& chosenPath, PictureFormat filterFormat);

// The name field after the user picks another filter: a name ending in one
// of the offered extensions takes the filter's; any other stays as typed.
std::string nameForFilter(const std::string& typedName, PictureFormat filterFormat);

// The name the dialog offers the first time, in the remembered format.
std::string offeredExportName(PictureFormat format);

// The width and height the dialog offers: the picture window's picture
// when the window has been shown, else the picture the design makes in
// its window (what lumivane-render makes without --size); each side held
// to 1..maxPictureSide.
PictureSizePixels defaultExportSize(const std::optional<PictureSizePixels>& windowPicture, const Design& design,
                                    const WorkingValues& working);

// A screen's own pixels: its size in logical pixels times its device pixel
// ratio, rounded to the nearest pixel, each side held to 1..maxPictureSide.
PictureSizePixels nativeScreenSize(int logicalWidth, int logicalHeight, double devicePixelRatio);

// The memory a picture of this size needs while it is made: two surfaces of
// four bytes a pixel (the tile and the picture).
std::uint64_t exportBytesNeeded(PictureSizePixels size);

// What Export Picture does once its dialog closes with a name: the file, its
// format and the picture's size.
struct ExportPlan {
    ExportTarget target;
    PictureSizePixels size;
    // Dots per inch the texts print at: the picture window's, 96 unless the
    // screen is scaled.
    int dpi = 96;
    friend bool operator==(const ExportPlan&, const ExportPlan&) = default;
};

// The plan for the dialog's answer, or why it cannot be carried out (one or
// two sentences for the message box): a side that is not a whole number from
// 1 to maxPictureSide, or a picture that needs more memory than is free (when
// the free memory is known).
Result<ExportPlan> planExport(const std::string& chosenPath, PictureFormat filterFormat, std::string_view widthText,
                              std::string_view heightText, std::optional<std::uint64_t> freeBytes);

// What the dialog remembers while the program runs: the folder and format
// of the last export. The format is never saved; the folder of a picture
// written is kept apart for the next run's first export.
struct ExportChoices {
    std::string folder;  // empty until the first export
    PictureFormat format = PictureFormat::Png;
};
void rememberExport(ExportChoices& choices, const ExportTarget& target);

}  // namespace lumivane
