// The calls on the session bus as the ways make them: the file URIs they
// name pictures by.
#include <gtest/gtest.h>

#include "background/BusCall.h"

namespace lumivane {
namespace {

TEST(BusCall, FileUrisEscapeEveryByteButTheUnreservedOnesAndTheSlash) {
    EXPECT_EQ(fileUri("/home/ann/.local/share/lumivane/backgrounds/background-17-1.png"),
              "file:///home/ann/.local/share/lumivane/backgrounds/background-17-1.png");
    EXPECT_EQ(fileUri("/home/O'Brien/my pictures/100%~\xc3\xa9#?.png"),
              "file:///home/O%27Brien/my%20pictures/100%25~%C3%A9%23%3F.png");
}

}  // namespace
}  // namespace lumivane
