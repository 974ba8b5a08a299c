#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumivane {

inline constexpr const char* kHelpFileName = "Hueloom.hlp";

// Where the help file may stand, in the order it is looked for: next to the
// program (a build tree, or a copy kept in one folder), then in the shared
// data folder of an installed program (bin/../share/lumivane/).
std::vector<std::string> helpFileCandidates(const std::string& appFolder);

// Whether a path names a readable file; the real file system unless a test
// says otherwise.
using FileProbe = std::function<bool(const std::string& path)>;
bool isRegularFile(const std::string& path);

// The help file the program opens: the first candidate that exists, else the
// one next to the program (the help viewer then reports it missing). Built
// afresh at each use.
std::string helpFilePath();
std::string helpFilePath(const std::string& appFolder, const FileProbe& exists = isRegularFile);

// What the help viewer is asked to open: the contents page, or a topic by
// its context number.
enum class HelpCommand : std::uint32_t {
    Context = 1,
    Contents = 3,
};

inline constexpr std::uint32_t kTopicTextAndFont = 10;
inline constexpr std::uint32_t kTopicBorders = 11;

struct HelpRequest {
    HelpCommand command = HelpCommand::Contents;
    std::uint32_t data = 0;
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

// The toolbar's Help button.
constexpr HelpRequest toolbarHelp() { return {HelpCommand::Contents, 0}; }
// The Help buttons of the text and font dialogs share one topic.
constexpr HelpRequest textDialogHelp() { return {HelpCommand::Context, kTopicTextAndFont}; }
constexpr HelpRequest fontDialogHelp() { return {HelpCommand::Context, kTopicTextAndFont}; }
constexpr HelpRequest borderDialogHelp() { return {HelpCommand::Context, kTopicBorders}; }

// The anchor in the help file that a request opens: "contents" for the
// contents page, "topic" followed by the number for a numbered topic.
std::string helpAnchor(HelpRequest request);

}  // namespace lumivane
