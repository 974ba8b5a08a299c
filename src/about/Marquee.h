#pragma once
#include <cstddef>
#include <string>
#include <utility>

namespace lumivane {

// The scrolling line of the About box: 33 spaces, the notice, 33 spaces and
// the notice again, so one copy scrolls in as the other scrolls out.
std::string marqueeText(const std::string& notice);

// Each tick shows the text from one character further on: the last
// (length - pos) characters. After the last character alone comes one empty
// tick, then the whole text again: a cycle of length + 1 ticks.
class Marquee {
public:
    explicit Marquee(std::string text) : text_(std::move(text)) {}

    // What the box shows at this tick; moves on by one.
    std::string tick();
    std::size_t position() const { return pos_; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::size_t pos_ = 0;
};

// The three pictures of the About box's icon.
enum class IconStage { Full, Half, Empty };

// Eight ticks make one cycle: three full, two half, three empty.
class IconCycle {
public:
    // The picture to show at this tick; moves on by one.
    IconStage tick();
    int frame() const { return frame_; }

private:
    int frame_ = 0;
};

}  // namespace lumivane
