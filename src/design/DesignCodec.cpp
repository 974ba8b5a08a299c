/*
 * Turns a Design into the packed little-endian bytes of a design file and back. Encoding appends
 * field after field and notes where each save stage begins, so that a count of bytes written can
 * later be turned into a stage. Decoding pulls the fields into copies and commits them at the end.
 * The bytes carry no tags, so both directions must keep the same field order and widths.
 */
#include "design/DesignCodec.h"

#include <cstdint>

#include "design/Cp1252.h"
#include "model/Numeric.h"
#include "model/RainbowMode.h"

namespace lumivane {
namespace {

class ByteWriter {
public:
    explicit ByteWriter(std::string& out) : out_(out) {}

    void i16(std::int16_t v) { put(static_cast<std::uint16_t>(v), 2); }
    void i32(std::int32_t v) { put(static_cast<std::uint32_t>(v), 4); }
    void color(const RgbColor& c) {
        i32(c.red);
        i32(c.green);
        i32(c.blue);
    }
    // The caller has checked that the bytes fit a 16-bit count.
    void counted(const std::string& bytes) {
        // The cast keeps only the low 16 bits: 65536 bytes would be announced as 0, and a reader
        // would take the text for the fields after it.
        put(static_cast<std::uint16_t>(bytes.size()), 2);
        out_ += bytes;
    }

private:
    void put(std::uint32_t v, int byteCount) {
        // Lowest byte first, whatever the machine's own order: 300 is 0x012C and goes out as 2C
        // 01. A negative value arrives as its two's complement pattern, so -1 in two bytes is FF
        // FF.
        for (int i = 0; i < byteCount; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
    }

    std::string& out_;
};

// Reads forward through the bytes; every read checks what remains first, so
// a short or hostile file can neither overrun nor make a large allocation.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool i16(std::int16_t& v) {
        std::uint32_t raw = 0;
        if (!take(raw, 2)) return false;
        v = static_cast<std::int16_t>(static_cast<std::uint16_t>(raw));
        return true;
    }
    bool i32(std::int32_t& v) {
        std::uint32_t raw = 0;
        if (!take(raw, 4)) return false;
        v = static_cast<std::int32_t>(raw);
        return true;
    }
    bool color(RgbColor& c) { return i32(c.red) && i32(c.green) && i32(c.blue); }
    // A 16-bit count and that many bytes, left in the file's code page.
    bool counted(std::string& bytes) {
        std::uint32_t count = 0;
        // take has already moved past the count, so remaining() covers only what follows it: a
        // count of 5 with 4 bytes left fails.
        if (!take(count, 2) || count > remaining()) return false;
        bytes.assign(bytes_.substr(pos_, count));
        pos_ += count;
        return true;
    }

private:
    std::size_t remaining() const { return bytes_.size() - pos_; }

    bool take(std::uint32_t& v, std::size_t byteCount) {
        if (byteCount > remaining()) return false;
        v = 0;
        // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended where
        // char is signed, which would set the higher bits of v.
        for (std::size_t i = 0; i < byteCount; ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        pos_ += byteCount;
        return true;
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// On failure the item may be partly filled; decodeDesign passes items of its own copy, so the
// state never sees that.
bool readTextRecord(ByteReader& in, TextItem& item) {
    std::string text;
    std::string fontName;
    if (!in.counted(text) || !in.counted(fontName)) return false;
    // A single space is how an empty text was once kept.
    item.text = text == " " ? std::string() : cp1252ToUtf8(text);
    item.fontName = cp1252ToUtf8(fontName);
    return in.i16(item.fontSize) && in.color(item.color) && in.i16(item.bold) &&
           in.i16(item.italic) && in.i16(item.underline) && in.i16(item.strikethrough) &&
           in.i16(item.x) && in.i16(item.y);
}

bool readBorder(ByteReader& in, BorderSide& border) {
    return in.i16(border.width) && in.color(border.color);
}

}  // namespace

Result<EncodedDesign, StepFailure> encodeDesign(const Design& design) {
    EncodedDesign result;
    std::string& bytes = result.bytes;
    ByteWriter out(bytes);
    // Called before a stage's bytes are appended, so the current length is where they begin, and
    // the offsets never decrease.
    auto stage = [&](StepError step) { result.stages.push_back({bytes.size(), step}); };

    stage(StepError::SaveData004);
    out.i16(design.pictureLeft);
    out.i16(design.pictureTop);
    out.i16(design.pictureWidth);
    out.i16(design.pictureHeight);
    out.i16(design.pattern);
    out.i16(design.orientation);
    out.i16(design.slant);
    out.i16(design.midPosition);
    out.i16(design.repeatX);
    out.i16(design.repeatY);
    out.i16(design.rainbowMode);

    stage(StepError::SaveData005);
    for (const RgbColor& c : design.colors) out.color(c);

    for (const TextItem& item : design.textItems) {
        stage(StepError::SaveData006);
        const std::string text = utf8ToCp1252(item.text);
        const std::string fontName = utf8ToCp1252(item.fontName);
        // Measured after conversion, because the count is of Windows-1252 bytes: an é is two bytes
        // in item.text but one here.
        if (text.size() > maxStringBytes || fontName.size() > maxStringBytes)
            return StepFailure{StepError::SaveData006, {}};
        out.counted(text);
        out.counted(fontName);
        stage(StepError::SaveData007);
        out.i16(item.fontSize);
        stage(StepError::SaveData008);
        out.color(item.color);
        stage(StepError::SaveData009);
        out.i16(item.bold);
        out.i16(item.italic);
        out.i16(item.underline);
        out.i16(item.strikethrough);
        stage(StepError::SaveData010);
        out.i16(item.x);
        out.i16(item.y);
    }

    stage(StepError::SaveData011);
    out.i16(design.borders[0].width);
    stage(StepError::SaveData012);
    out.color(design.borders[0].color);
    // These borders open no stage of their own, so a write that stops in them is reported as
    // SaveData012.
    for (std::size_t i = 1; i < design.borders.size(); ++i) {
        out.i16(design.borders[i].width);
        out.color(design.borders[i].color);
    }
    return result;
}

// The last stage beginning at or before the offset wins, and the ascending order lets the search
// stop early. The header fills bytes 0 to 21, so 21 gives SaveData004 and 22 gives SaveData005.
StepError saveStageAt(const EncodedDesign& encoded, std::size_t offset) {
    StepError step = StepError::SaveData012;
    for (const SaveStage& s : encoded.stages) {
        if (s.begin > offset) break;
        step = s.step;
    }
    return step;
}

StepStatus decodeDesign(std::string_view bytes, AppState& state) {
    // Read into copies and commit only when every record is there.
    Design d = state.design;
    // Starts from the current choice, which therefore survives a rainbowMode that decodes to
    // nothing.
    RainbowChoice choice{state.working.rainbowPalette, state.working.rainbowInverse};
    ByteReader in(bytes);
    StepFailure step{StepError::ReadData002, {}};

    // One check covers the eleven 2-byte reads down to rainbowMode, 22 bytes in all, so their
    // results need no test.
    if (bytes.size() < designHeaderSize) return step;
    in.i16(d.pictureLeft);
    in.i16(d.pictureTop);
    step = {StepError::ReadData003, {}};
    in.i16(d.pictureWidth);
    in.i16(d.pictureHeight);
    step = {StepError::ReadData004, {}};
    in.i16(d.pattern);
    in.i16(d.orientation);
    in.i16(d.slant);
    in.i16(d.midPosition);
    in.i16(d.repeatX);
    in.i16(d.repeatY);
    in.i16(d.rainbowMode);

    step = {StepError::ReadData005, {}};
    if (const auto decoded = decodeRainbowMode(d.rainbowMode)) choice = *decoded;

    step = {StepError::ReadData006, {}};
    for (RgbColor& c : d.colors)
        if (!in.color(c)) return step;

    // Each record is read whole, under the message left by the item before
    // it; the stages after the read only store what is already in hand, so
    // the size and colour messages can never be the one reported.
    step = {StepError::ReadData007, {}};
    // Bytes that end inside the first item give ReadData007; inside the second, ReadData010 with
    // the first item's x and y.
    for (TextItem& item : d.textItems) {
        if (!readTextRecord(in, item)) return step;
        step = {StepError::ReadData010, numberText(item.x) + "\r" + numberText(item.y)};
    }

    step = {StepError::ReadData011, {}};
    // A short first border gives ReadData011, a later one ReadData012.
    for (BorderSide& border : d.borders) {
        if (!readBorder(in, border)) return step;
        step = {StepError::ReadData012, {}};
    }

    state.design = d;
    state.working.rainbowPalette = choice.palette;
    state.working.rainbowInverse = choice.inverse;
    return {};
}

}  // namespace lumivane
