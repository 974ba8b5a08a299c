/*
 * Sizes a run's steps and pen, blends its colours and places the mid colour. Products are widened
 * to 64 bits, and integer divisions drop the fraction.
 */
#include "render/BandRun.h"

namespace lumivane {

bool runHasBands(std::int32_t length) { return length > 0; }

RunShape runShape(std::int32_t length, bool widePen) {
    if (!runHasBands(length)) return {};
    // Length 300 gives 128 bands, step 2 and a pen of 2, or 3 when wide. As n never exceeds the
    // length, the step is at least 1.
    const std::int32_t n = std::min<std::int32_t>(length, 128);
    const double ratio = static_cast<double>(length) / n + (widePen ? 1.0 : 0.0);
    return {n, length / n, std::max<std::int32_t>(2, rnd(ratio))};
}

RgbColor rampColor(const RgbColor& from, const RgbColor& to, std::int32_t m, std::int32_t length) {
    const auto channel = [&](std::int32_t a, std::int32_t z) {
        const std::int64_t offset = (static_cast<std::int64_t>(z) - a) * m / length;
        return static_cast<std::int32_t>(a + offset);
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

std::int32_t midLength(std::int32_t extent, std::int16_t midPosition) {
    return saturate32(static_cast<std::int64_t>(extent) * midPosition / 20);
}

}  // namespace lumivane
