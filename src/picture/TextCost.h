#pragma once
#include <cstdint>

#include "model/Design.h"
#include "picture/FinishedPicture.h"

namespace lumivane {

// The largest glyph, in pixels, that the font system draws from its cache of
// glyph images. A larger one is filled from its outline each time it is
// drawn, and a row crossed by many outlines costs more for each of them.
inline constexpr std::int64_t kLargestCachedGlyph = 64;

// A bound on the work of printing the picture's texts, known before any is
// printed: each character costs 1, and one larger than the cached glyphs 4
// more for each row of pixels its outline may cover (its size in pixels, at
// most the picture's height). Characters count whether or not they land on
// the picture. 0 when the picture prints no texts.
std::int64_t textPrintingCost(const Design& design, const PictureOptions& options);

// The most a thumbnail's texts may cost: about a second of printing on one
// core for the costliest texts found, well within the 2 s a thumbnail may
// take (bench/README.md, "The costliest thumbnail").
inline constexpr std::int64_t kThumbnailTextCost = 400000;

}  // namespace lumivane
