/*
 * Builds the marquee's text and steps the text and the icon one tick at a time.
 */
#include "about/Marquee.h"

namespace lumivane {
namespace {

constexpr std::size_t kMarqueeGap = 33;
constexpr int kIconFrames = 8;

}  // namespace

std::string marqueeText(const std::string& notice) {
    const std::string gap(kMarqueeGap, ' ');
    return gap + notice + gap + notice;
}

std::string Marquee::tick() {
    std::string shown = text_.substr(pos_);
    // pos_ may equal the size, where substr gives an empty string; one further it would throw.
    if (++pos_ > text_.size()) pos_ = 0;
    return shown;
}

IconStage IconCycle::tick() {
    const IconStage stage = frame_ <= 2 ? IconStage::Full : frame_ <= 4 ? IconStage::Half : IconStage::Empty;
    if (++frame_ >= kIconFrames) frame_ = 0;
    return stage;
}

}  // namespace lumivane
