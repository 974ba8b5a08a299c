#pragma once
#include <cstdint>
#include <string>

namespace lumivane {

inline constexpr const char* kHelpFileName = "Hueloom.hlp";

// The help file next to the program: the application folder followed by its
// name. Built afresh at each use.
std::string helpFilePath();
std::string helpFilePath(const std::string& appFolder);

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
