/*
 * Joins the two formatted numbers to their letters in one string.
 */
#include "picture/SizeReadout.h"

#include "model/Numeric.h"

namespace lumivane {

std::string sizeReadout(long long width, long long height) {
    return " W" + numberText(width) + ", H" + numberText(height);
}

}  // namespace lumivane
