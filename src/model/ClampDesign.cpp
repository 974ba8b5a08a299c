/*
 * Brings a design's numbers into range in place, field by field, so that one bad value leaves its
 * valid neighbours as they are.
 */
#include "model/ClampDesign.h"

namespace lumivane {
namespace {

void clampComponent(std::int32_t& c) {
    // An invalid value falls back to a fixed one, not to the nearest limit: 256 gives 0, not 255.
    if (c < 0 || c > 255) c = 0;
}

void clampColor(RgbColor& c) {
    clampComponent(c.red);
    clampComponent(c.green);
    clampComponent(c.blue);
}

void clampFlag(std::int16_t& flag) {
    if (flag < 0 || flag > 1) flag = 0;
}

}  // namespace

void clampDesign(Design& design) {
    for (RgbColor& c : design.colors) clampColor(c);
    for (TextItem& item : design.textItems) {
        if (item.fontSize < 6 || item.fontSize > 200) item.fontSize = 18;
        clampColor(item.color);
        clampFlag(item.bold);
        clampFlag(item.italic);
        clampFlag(item.underline);
        clampFlag(item.strikethrough);
    }
    for (BorderSide& b : design.borders) {
        if (b.width < 0 || b.width > 100) b.width = 0;
        clampColor(b.color);
    }
}

}  // namespace lumivane
