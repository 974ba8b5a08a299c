#include "raster/AreaScale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumivane {
namespace {

// One old pixel's share of a new one along an axis.
struct Share {
    std::int32_t from = 0;  // old pixel
    std::uint32_t weight = 0;
};

// For each of `to` new pixels along an axis of `from` old ones, the old
// pixels it covers and by how much. Measured in units of 1/to of an old
// pixel (new pixel d spans [d·from, (d+1)·from), old pixel i spans
// [i·to, (i+1)·to)), every new pixel's weights add up to `from` exactly.
struct AxisShares {
    std::vector<Share> shares;
    std::vector<std::size_t> first;  // to + 1 entries: shares of pixel d are first[d] .. first[d + 1]
};

AxisShares axisShares(std::int32_t from, std::int32_t to) {
    AxisShares axis;
    axis.first.reserve(static_cast<std::size_t>(to) + 1);
    const std::int64_t f = from;
    const std::int64_t t = to;
    for (std::int64_t d = 0; d < t; ++d) {
        axis.first.push_back(axis.shares.size());
        const std::int64_t begin = d * f;
        const std::int64_t end = begin + f;
        for (std::int64_t i = begin / t; i * t < end; ++i) {
            const std::int64_t overlap = std::min(end, (i + 1) * t) - std::max(begin, i * t);
            if (overlap > 0) axis.shares.push_back({static_cast<std::int32_t>(i), static_cast<std::uint32_t>(overlap)});
        }
    }
    axis.first.push_back(axis.shares.size());
    return axis;
}

}  // namespace

PixelSize fitInSquare(PixelSize picture, std::int32_t side) {
    if (picture.width < 1 || picture.height < 1 || side < 1) return {};
    if (picture.width <= side && picture.height <= side) return picture;
    const auto scaled = [&](std::int32_t along, std::int32_t longer) {
        const double exact = static_cast<double>(along) * side / longer;
        return std::clamp(static_cast<std::int32_t>(std::lround(exact)), 1, side);
    };
    if (picture.width >= picture.height) return {side, scaled(picture.height, picture.width)};
    return {scaled(picture.width, picture.height), side};
}

PixelBuffer scaleDownByArea(const PixelImageView& picture, PixelSize size) {
    if (!picture.pixels || picture.width < 1 || picture.height < 1) return {};
    if (size.width < 1 || size.height < 1 || size.width > picture.width || size.height > picture.height) return {};
    PixelBuffer out = PixelBuffer::unfilled(size.width, size.height);
    if (out.isEmpty()) return out;

    const AxisShares across = axisShares(picture.width, size.width);
    const AxisShares down = axisShares(picture.height, size.height);
    const std::size_t channels = static_cast<std::size_t>(size.width) * 3;
    // One old row made a row of new columns, each channel summed with
    // weights adding up to picture.width (at most 255 × 16384 a channel).
    std::vector<std::uint32_t> sums(channels);
    const auto sumAcross = [&](std::int32_t y) {
        const std::uint32_t* in = picture.row(y);
        for (std::int32_t x = 0; x < size.width; ++x) {
            std::uint32_t r = 0, g = 0, b = 0;
            for (std::size_t k = across.first[x]; k < across.first[x + 1]; ++k) {
                const std::uint32_t pixel = in[across.shares[k].from];
                const std::uint32_t w = across.shares[k].weight;
                r += ((pixel >> 16) & 0xff) * w;
                g += ((pixel >> 8) & 0xff) * w;
                b += (pixel & 0xff) * w;
            }
            sums[3 * x] = r;
            sums[3 * x + 1] = g;
            sums[3 * x + 2] = b;
        }
    };
    // Then down, in 64 bits: the weights of a new pixel add up to width ×
    // height. An old row on the edge between two new rows is summed for each.
    const std::uint64_t total = static_cast<std::uint64_t>(picture.width) * static_cast<std::uint64_t>(picture.height);
    std::vector<std::uint64_t> column(channels);
    std::uint32_t* pixels = out.writable();
    for (std::int32_t y = 0; y < size.height; ++y) {
        std::fill(column.begin(), column.end(), 0);
        for (std::size_t k = down.first[y]; k < down.first[y + 1]; ++k) {
            sumAcross(down.shares[k].from);
            const std::uint64_t w = down.shares[k].weight;
            for (std::size_t c = 0; c < channels; ++c) column[c] += sums[c] * w;
        }
        std::uint32_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width);
        for (std::int32_t x = 0; x < size.width; ++x) {
            const auto mean = [&](std::size_t c) {
                return static_cast<std::uint32_t>((column[3 * x + c] + total / 2) / total);
            };
            row[x] = 0xff000000u | (mean(0) << 16) | (mean(1) << 8) | mean(2);
        }
    }
    return out;
}

PixelImageView thumbnailOf(const PixelImageView& picture, std::int32_t side, PixelBuffer& smaller) {
    PixelImageView view = picture;
    const PixelSize size = fitInSquare({view.width, view.height}, side);
    if (size.width < view.width || size.height < view.height) {
        smaller = scaleDownByArea(view, size);
        view = {reinterpret_cast<const unsigned char*>(smaller.pixels()), smaller.width(), smaller.height(),
                static_cast<std::ptrdiff_t>(smaller.width()) * 4};
    }
    view.dotsPerMeterX = view.dotsPerMeterY = 0;
    return view;
}

}  // namespace lumivane
