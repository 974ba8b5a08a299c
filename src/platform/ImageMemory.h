#pragma once
#include <QImage>
#include <cstdint>

namespace lumivane {

// A new 32-bit image whose pixels are not yet written. A large one is laid
// on huge pages where the system offers them: its first touch then takes a
// few hundred page faults instead of thousands, which for a picture of a
// few megapixels costs more than drawing into it.
QImage newUnfilledImage(std::int32_t width, std::int32_t height, QImage::Format format);

}  // namespace lumivane
