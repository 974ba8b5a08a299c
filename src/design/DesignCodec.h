#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/AppState.h"
#include "model/Design.h"
#include "model/StepError.h"

namespace lumivane {

// Layout of a design file: packed little-endian records with no signature.
inline constexpr std::size_t designHeaderSize = 22;
inline constexpr std::size_t colorRecordSize = 12;
inline constexpr std::size_t textRecordFixedSize = 30;  // besides the two strings' bytes
inline constexpr std::size_t borderRecordSize = 14;
inline constexpr std::size_t firstColorOffset = designHeaderSize;
inline constexpr std::size_t firstTextOffset = firstColorOffset + patternColorCount * colorRecordSize;
// A file whose texts and font names are all empty.
inline constexpr std::size_t designSizeWithoutStrings =
    firstTextOffset + textItemCount * textRecordFixedSize + borderCount * borderRecordSize;
inline constexpr std::size_t maxStringBytes = 65535;  // the largest unsigned 16-bit count
inline constexpr std::size_t maxDesignFileSize =
    designSizeWithoutStrings + 2 * textItemCount * maxStringBytes;

// Where a save stage's bytes begin in the encoded file, so a failed write can
// name the stage that was being written.
struct SaveStage {
    std::size_t begin = 0;
    StepError step = StepError::SaveData004;
};

struct EncodedDesign {
    std::string bytes;              // the whole file
    std::vector<SaveStage> stages;  // in file order, the first at offset 0
};

// Builds the whole design file in memory. Texts and font names go out in
// Windows-1252 exactly as they stand; one whose bytes do not fit a 16-bit
// count is refused at SaveData006.
Result<EncodedDesign, StepFailure> encodeDesign(const Design& design);

// The stage whose bytes include `offset`; past the last byte, the last stage.
StepError saveStageAt(const EncodedDesign& encoded, std::size_t offset);

// Reads a whole design file from its bytes into state.design and, when its
// rainbowMode is 0..4, into the rainbow choice. When the bytes end before
// the last record, fails with the step that was current at the failing read
// (ReadData010 with the last item's x and y) and leaves the state exactly as
// it was.
// Every value is taken as read: the validity rule is the caller's next step.
// Bytes after the fourth border are ignored.
StepStatus decodeDesign(std::string_view bytes, AppState& state);

}  // namespace lumivane
