#pragma once
// Designs with settings outside their ranges on both sides and at the edges
// of the ranges, for tests that every pattern stays bounded and exact.
#include <cstdint>
#include <vector>

#include "model/Design.h"

namespace lumivane::test {

// Only 1 sets the orientation apart, and only the plain gradation slants.
inline std::vector<Design> extremeDesigns() {
    const std::int16_t mids[] = {-32768, -1, 0, 1, 10, 20, 21, 32767};
    const std::int16_t orientations[] = {-1, 0, 1, 32767};
    const std::int16_t rainbows[] = {-32768, -1, 0, 1, 4, 5, 32767};
    const std::int16_t slants[] = {-32768, 0, 32767};
    std::vector<Design> designs;
    for (const std::int16_t mid : mids)
        for (const std::int16_t orientation : orientations)
            for (const std::int16_t rainbow : rainbows)
                for (const std::int16_t slant : slants)
                    designs.push_back(
                        {.orientation = orientation, .slant = slant, .midPosition = mid, .rainbowMode = rainbow});
    return designs;
}

}  // namespace lumivane::test
