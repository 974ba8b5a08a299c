// The exact call the desktop portal is sent, its request's path and what
// its answers mean.
#include <gtest/gtest.h>

#include "background/PortalCalls.h"

namespace lumivane {
namespace {

using Entries = std::vector<std::pair<std::string, BusValue>>;

// The token has to be the same in the call's handle_token and in the request path, or the answer
// would be awaited on the wrong object.
TEST(PortalCalls, ThePortalGetsTheFilesDescriptorAndAnswersOnTheRequestPathOfTheSendersName) {
    const BusCall call = portalWallpaperCall("x11:3a00007", "/b/background-5-1.png", "lumivane7");
    EXPECT_EQ(call,
              (BusCall{"org.freedesktop.portal.Desktop",
                       "/org/freedesktop/portal/desktop",
                       "org.freedesktop.portal.Wallpaper",
                       "SetWallpaperFile",
                       {BusArgument::plain(std::string("x11:3a00007")), BusArgument::file("/b/background-5-1.png"),
                        BusArgument::dictionary(Entries{{"set-on", std::string("background")},
                                                        {"show-preview", false},
                                                        {"handle_token", std::string("lumivane7")}})}}));
    // The "h" is D-Bus's type for a file descriptor, so the picture's path itself is not sent as a
    // string.
    EXPECT_EQ(signatureOf(call), "sha{sv}");
    // The name loses its leading colon and its dot becomes an underscore: ":1.42" gives "1_42".
    EXPECT_EQ(portalRequestPath(":1.42", "lumivane7"), "/org/freedesktop/portal/desktop/request/1_42/lumivane7");

    struct Case {
        // Empty when no response came at all, which must end as NoAnswer.
        std::optional<std::uint32_t> response;
        std::optional<WayFailure::Kind> failure;  // none: the portal set it
    };
    // The 7 stands for codes beyond 2, which count as refused.
    for (const Case& c : {Case{0u, std::nullopt}, Case{1u, WayFailure::Cancelled}, Case{2u, WayFailure::Refused},
                          Case{7u, WayFailure::Refused}, Case{std::nullopt, WayFailure::NoAnswer}}) {
        const WayStatus status = portalOutcome(c.response);
        // The failure is read only when the status holds one.
        const std::optional<WayFailure::Kind> failure = status ? std::nullopt : std::optional(status.failure().kind);
        EXPECT_EQ(failure, c.failure) << c.response.value_or(99);
    }
}

}  // namespace
}  // namespace lumivane
