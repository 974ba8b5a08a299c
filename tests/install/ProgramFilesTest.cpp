#include "install/ProgramFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivane {
namespace {

TEST(programFiles, StandBesideTheProgramThenUnderItsPrefix) {
    using Candidates = std::vector<std::string>;
    EXPECT_EQ(dataFileCandidates("/usr/bin/", "Hueloom.hlp"),
              (Candidates{"/usr/bin/Hueloom.hlp", "/usr/share/lumivane/Hueloom.hlp"}));
    EXPECT_EQ(moduleCandidates("/opt/lv/bin", "lumivane-text.so"),
              (Candidates{"/opt/lv/bin/lumivane-text.so", "/opt/lv/lib/lumivane/plugins/lumivane-text.so"}));
    // A program at the root has no parent to climb to.
    EXPECT_EQ(moduleCandidates("/", "m.so"), (Candidates{"/m.so", "/lib/lumivane/plugins/m.so"}));
}

}  // namespace
}  // namespace lumivane
