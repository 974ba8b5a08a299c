#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "design/DesignCodec.h"

namespace lumivane {

// A design file keeps texts as Windows-1252 bytes with "\r\n" line breaks,
// each text at most maxStringBytes. So that nothing typed is lost at the next
// save without a word, the text boxes keep only what a file can hold and
// say what they refused.

struct StorableText {
    std::u32string kept;      // the text without what a file cannot hold
    std::u32string refused;   // each refused character once, in order of first appearance
    bool tooLong = false;     // characters beyond the byte limit were dropped
};

// Splits a text box's text ("\n" line breaks, each taking two bytes in the
// file) into what a design file can hold and what it cannot.
StorableText keepStorable(std::u32string_view boxText, std::size_t maxBytes = maxStringBytes);

// The hint shown beside a text box after a refusal, UTF-8; empty when
// nothing was refused.
std::string refusalHint(const StorableText& result);

}  // namespace lumivane
