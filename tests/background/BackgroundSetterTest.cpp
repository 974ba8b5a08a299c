// The order of Set as Desktop Background against a desktop played in the
// test: which ways are asked in turn, what each is handed, and what is left
// in the pictures' folder after a setting that was taken, refused, never
// made or cancelled. No bus, X server or settings tool is needed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "background/BackgroundSetter.h"
#include "background/PortalCalls.h"
#include "support/TempFolder.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

// A desktop that answers at once, or holds a request until the test answers
// it, and writes down each request it gets, one line each.
class PlayedDesktop : public DesktopAccess {
public:
    std::vector<std::string> requests;
    // Empty by default, so a look at the root window yields no facts until a case fills this in.
    std::optional<RootFacts> root;
    std::vector<std::string> names;
    // A schema missing here is answered with nullopt, which keeps "no such schema" apart from a
    // schema that lists no keys.
    std::map<std::string, std::vector<std::string>> schemas;
    // The empty reply counts as a call that was taken: XFCE with xfdesktop running reaches Done on
    // it. A case replaces this function to make chosen methods fail.
    std::function<BusReply(const BusCall&)> reply = [](const BusCall&) { return BusReply{}; };
    WayStatus answer;  // of the portal, the settings tool and the root window
    ExportResult made;
    // Requests of these kinds wait for `answerHeld`.
    std::set<std::string> held;
    // There is one slot for all kinds, so a second held request would overwrite the first one's
    // answer. The cancel cases each hold a single kind.
    std::function<void()> answerHeld;
    // Read when an answer is given, not when the request is made, so a request held before the
    // cancel still answers Stopped or Cancelled.
    bool cancelled = false;

    // The answer runs inside the call, so the setter goes on to its next request before this
    // returns. With nothing held, a whole setting therefore ends within start().
    void answeringNames(const std::vector<std::string>&, std::function<void(std::vector<std::string>)> done) override {
        requests.push_back("names");
        done(names);
    }
    void inspectRoot(const std::string& display, std::function<void(std::optional<RootFacts>)> done) override {
        requests.push_back("root " + display);
        done(root);
    }
    void settingsKeys(const std::string& schema,
                      std::function<void(std::optional<std::vector<std::string>>)> done) override {
        requests.push_back("keys " + schema);
        const auto found = schemas.find(schema);
        done(found == schemas.end() ? std::nullopt : std::optional(found->second));
    }
    // There is no answer to wait for; the line records the display and the number of tiles, as in
    // "prepare root :5 2" for two screens.
    void prepareRoot(const std::string& display, const std::vector<RootTile>& tiles) override {
        requests.push_back("prepare root " + display + " " + std::to_string(tiles.size()));
    }
    std::vector<PictureJob> jobs;
    std::vector<std::vector<std::string>> settings;

    // Writes a file for each job before it answers, whatever the answer will be. A cancel or a
    // NotWritten failure therefore finds real files on disk, and the folder checks can tell
    // whether the setter removed them. The recorded line keeps the order of the jobs, for example
    // "pictures 320x200 160x120".
    void makePictures(const std::vector<PictureJob>& jobs, std::function<void(ExportResult)> done) override {
        // The parameter hides the member of the same name, so the copy needs this->; the dark-mode
        // test reads it after the run.
        this->jobs = jobs;
        std::string line = "pictures";
        for (const PictureJob& job : jobs) {
            line += " " + std::to_string(job.size.width) + "x" + std::to_string(job.size.height);
            std::ofstream(job.path) << "new";
        }
        requests.push_back(line);
        // The answer holds its own copy of done, because it may run after this function has
        // returned. It looks at cancelled and made only at that moment.
        respond("pictures", [this, done] {
            done(cancelled ? ExportResult(ExportFailure{ExportFailure::Stopped, {}, {}}) : made);
        });
    }
    void call(const BusCall& call, std::function<void(BusReply)> done) override {
        requests.push_back("call " + call.method);
        done(reply(call));
    }
    // The path is recorded in full, so a case checks the bus name and token it was built from, not
    // just that the portal was asked.
    void callPortal(const BusCall&, const std::string& requestPath, std::function<void(WayStatus)> done) override {
        requests.push_back("portal " + requestPath);
        respond("portal", [this, done] {
            done(cancelled ? WayStatus(WayFailure{WayFailure::Cancelled, {}}) : answer);
        });
    }
    // Answers at once and cannot be held, as it does not go through respond(). The request line
    // gives only the number of commands; their words are kept in settings.
    void runSettings(const std::vector<std::vector<std::string>>& commands,
                     std::function<void(WayStatus)> done) override {
        requests.push_back("settings " + std::to_string(commands.size()));
        settings = commands;
        done(answer);
    }
    void setRoot(const std::string&, const std::vector<RootTile>& tiles, const std::vector<std::string>&,
                 std::function<void(WayStatus)> done) override {
        requests.push_back("set root " + std::to_string(tiles.size()));
        respond("set root", [this, done] {
            done(cancelled ? WayStatus(WayFailure{WayFailure::Cancelled, {}}) : answer);
        });
    }
    // Fixed, so that the portal's request path can be worked out beforehand.
    std::string uniqueBusName() const override { return ":1.42"; }
    // The flag is set before the held answer runs, since that answer looks at it to choose its
    // result. The slot is emptied before the call, so the answer runs once and a request held
    // meanwhile is not wiped.
    void cancel() override {
        cancelled = true;
        // A withdrawn request answers at once.
        if (answerHeld) std::exchange(answerHeld, nullptr)();
    }

private:
    // A kind listed in held leaves its answer in the slot for cancel() to run; any other kind is
    // answered before this returns. The callers pass "pictures", "portal" and "set root", and only
    // these can be held.
    void respond(const std::string& kind, std::function<void()> answerNow) {
        if (held.count(kind)) {
            answerHeld = std::move(answerNow);
        } else {
            answerNow();
        }
    }
};

// A session of the test's own, with its pictures' folder holding an earlier
// setting's picture and a file that is not the program's.
struct SetterBench {
    // The session starts as sway with no display set here, and the sandbox marker names a file
    // that nothing here creates. A case then changes only what sets its desktop apart.
    SetterBench() {
        session.currentDesktop = "sway";
        session.dataHome = temp.path("data");
        session.home = temp.path().string();
        session.sandboxMarker = temp.path("no-sandbox");
        // Made first, as an output stream does not create missing folders and files() needs this
        // one to exist.
        fs::create_directories(folder());
        std::ofstream(folder() + "/background-1-1.png") << "earlier";
        std::ofstream(folder() + "/notes.txt") << "not ours";
    }

    std::string folder() const { return temp.path("data") + "/lumivane/backgrounds"; }
    // Collected into a set, because a directory is listed in no fixed order.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder())) names.insert(entry.path().filename().string());
        return names;
    }

    // Runs to the end unless a request is held; the report once it ended.
    std::optional<BackgroundReport> run(BackgroundModes modes = BackgroundModes::Both) {
        // The number is fixed at 7, which makes the names predictable: background-7-1.png for the
        // first picture and lumivane_7 for the portal's token. The setter is kept in the bench so
        // that it outlives run() and can be cancelled afterwards.
        setter = std::make_unique<BackgroundSetter>(desktop, session, [] { return std::uint64_t{7}; });
        setter->modes = modes;
        setter->start(screens, [this](const BackgroundReport& r) { report = r; });
        return report;
    }

    // Members are destroyed in reverse order, so the folder goes last, after the setter and the
    // desktop that the setter asks.
    TempFolder temp{"lumivane-setter"};
    PlayedDesktop desktop;
    BackgroundSession session;
    // B is listed first, yet the expected sizes begin with A's 320x200, so pictures made in the
    // list's order would fail the cases. The screens lie side by side: 320 + 160 wide and 200 high
    // gives the 480x200 of the root window facts in the cases.
    std::vector<ScreenArea> screens = {{"B", 320, 0, 160, 120, 1, false}, {"A", 0, 0, 320, 200, 1, true}};
    std::unique_ptr<BackgroundSetter> setter;
    std::optional<BackgroundReport> report;
};

// The folder as the bench sets it up. Finding exactly this set after a run means that no new
// picture stayed and nothing older went.
const std::set<std::string> kEarlier = {"background-1-1.png", "notes.txt"};
const std::set<std::string> kNew = {"background-7-1.png", "background-7-2.png"};
// The first set is taken by value, so the shared constants stay as they are.
std::set<std::string> joined(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Each desktop is asked in its turn and handed what its way takes; the
// earlier setting's pictures go once the new ones are taken, and nothing
// but the program's own pictures is ever removed.
TEST(BackgroundSetterTest, EachDesktopIsAskedInTurnAndHandedItsPictures) {
    const BusReply unknownMethod{WayFailure{WayFailure::Failed, "no"}, "org.freedesktop.DBus.Error.UnknownMethod", {}};
    struct Case {
        const char* name;
        // Runs on a finished bench before run() makes the setter, so changes to the session are in
        // place when the setter is built.
        std::function<void(SetterBench&)> arrange;
        std::vector<std::string> requests;
        ExitStatus status;
        std::set<std::string> left;
    };
    // Works out to /org/freedesktop/portal/desktop/request/1_42/lumivane_7.
    const std::string portalPath = portalRequestPath(":1.42", "lumivane_7");
    const Case cases[] = {
        {"the portal, one picture at the largest size",
         [](auto& t) { t.desktop.names = {kPortalService}; },
         {"names", "pictures 320x200", "portal " + portalPath}, ExitStatus::Done, {"background-7-1.png", "notes.txt"}},
        {"GNOME's settings, the bus never asked",
         [](auto& t) {
             // GNOME is recognised as one entry of a colon-separated list.
             t.session.currentDesktop = "ubuntu:GNOME";
             t.desktop.schemas["org.gnome.desktop.background"] = {"picture-uri", "picture-uri-dark",
                                                                  "picture-options"};
         },
         {"keys org.gnome.desktop.background", "pictures 320x200", "settings 3"}, ExitStatus::Done,
         {"background-7-1.png", "notes.txt"}},
        {"GNOME without its schema, on bare X11: the root window, each monitor its picture",
         [](auto& t) {
             // No schema is entered, so the keys are answered with nullopt and no settings command
             // follows. The root window, already looked at because a display is set, takes the
             // pictures instead.
             t.session.currentDesktop = "GNOME";
             t.session.display = ":5";
             t.desktop.root = RootFacts{480, 200, false, {}};
         },
         {"root :5", "keys org.gnome.desktop.background", "prepare root :5 2", "pictures 320x200 160x120", "set root 2"},
         ExitStatus::Done, joined({"notes.txt"}, kNew)},
        {"XFCE: its workspaces listed, then each set",
         [](auto& t) {
             t.session.currentDesktop = "XFCE";
             t.desktop.names = {kXfconfService, kXfdesktopService};
         },
         {"names", "call GetAllProperties", "pictures 320x200 160x120", "call SetProperty", "call SetProperty",
          "call SetProperty", "call SetProperty"},
         ExitStatus::Done, joined({"notes.txt"}, kNew)},
        {"XFCE on a fresh profile: no /backdrop is no workspaces yet",
         [](auto& t) {
             t.session.currentDesktop = "XFCE";
             t.desktop.names = {kXfconfService, kXfdesktopService};
             // This listing fails with kind Failed, just like the "broken" one further down. The
             // error name is what differs, and it lets this case go on to the SetProperty calls.
             t.desktop.reply = [](const BusCall& c) {
                 if (c.method != "GetAllProperties") return BusReply{};
                 return BusReply{WayFailure{WayFailure::Failed, "none"}, "org.xfce.Xfconf.Error.PropertyNotFound", {}};
             };
         },
         {"names", "call GetAllProperties", "pictures 320x200 160x120", "call SetProperty", "call SetProperty",
          "call SetProperty", "call SetProperty"},
         ExitStatus::Done, joined({"notes.txt"}, kNew)},
        {"XFCE without xfdesktop on bare X11: its settings, then the root window shows the same pictures",
         [](auto& t) {
             t.session.currentDesktop = "XFCE";
             t.session.display = ":5";
             t.desktop.root = RootFacts{480, 200, false, {}};
             // The portal is on the bus too but is not among the expected requests: the root
             // window comes before it here, and its success ends the setting.
             t.desktop.names = {kXfconfService, kPortalService};
         },
         {"root :5", "names", "call GetAllProperties", "prepare root :5 2", "pictures 320x200 160x120", "call SetProperty",
          "call SetProperty", "call SetProperty", "call SetProperty", "set root 2"},
         ExitStatus::Done, joined({"notes.txt"}, kNew)},
        {"XFCE without xfdesktop on Wayland: its settings, then the portal",
         [](auto& t) {
             t.session.currentDesktop = "XFCE";
             // The pictures are made once, before the settings, so no second "pictures" line is
             // expected when the portal's turn comes.
             t.desktop.names = {kXfconfService, kPortalService};
         },
         {"names", "call GetAllProperties", "pictures 320x200 160x120", "call SetProperty", "call SetProperty",
          "call SetProperty", "call SetProperty", "portal " + portalPath},
         ExitStatus::Done, joined({"notes.txt"}, kNew)},
        {"XFCE without xfdesktop and nothing after it: the settings wait for it, nothing shows",
         [](auto& t) {
             t.session.currentDesktop = "XFCE";
             // All four calls are taken, yet the setting ends as NoWayHere. The earlier pictures
             // stay beside the new ones, since nothing has replaced them on the screen.
             t.desktop.names = {kXfconfService};
         },
         {"names", "call GetAllProperties", "pictures 320x200 160x120", "call SetProperty", "call SetProperty",
          "call SetProperty", "call SetProperty"},
         ExitStatus::NoWayHere, joined(kEarlier, kNew)},
        {"a Plasma without setWallpaper takes a script",
         [unknownMethod](auto& t) {
             t.session.currentDesktop = "KDE";
             t.desktop.names = {kPlasmaService};
             // One failed setWallpaper is enough: with two pictures the second call is not tried,
             // and a single script follows.
             t.desktop.reply = [unknownMethod](const BusCall& c) {
                 return c.method == "setWallpaper" ? unknownMethod : BusReply{};
             };
         },
         {"names", "pictures 320x200 160x120", "call setWallpaper", "call evaluateScript"}, ExitStatus::Done,
         joined({"notes.txt"}, kNew)},
        {"XFCE's service failing: the pictures stay to be set by hand",
         [](auto& t) {
             t.session.currentDesktop = "XFCE";
             t.desktop.names = {kXfconfService};
             // The failed listing rules out any SetProperty, but the pictures are still made so
             // that there is something to set by hand.
             t.desktop.reply = [](const BusCall&) {
                 return BusReply{WayFailure{WayFailure::Failed, "broken"}, "x.Error", {}};
             };
         },
         {"names", "call GetAllProperties", "pictures 320x200 160x120"}, ExitStatus::NotTaken, joined(kEarlier, kNew)},
        {"the portal refusing",
         [](auto& t) {
             t.desktop.names = {kPortalService};
             t.desktop.answer = WayFailure{WayFailure::Refused, {}};
         },
         {"names", "pictures 320x200", "portal " + portalPath}, ExitStatus::NotTaken,
         joined(kEarlier, {"background-7-1.png"})},
        {"no way here: the pictures stay, one for each screen",
         [](auto&) {}, {"names", "pictures 320x200 160x120"}, ExitStatus::NoWayHere, joined(kEarlier, kNew)},
        {"a picture not written: none of the setting's stays, the desktop is not asked",
         [](auto& t) {
             t.desktop.names = {kPortalService};
             // The played desktop has already written background-7-1.png by then, so its absence
             // afterwards shows that the setter removed it.
             t.desktop.made = ExportFailure{ExportFailure::NotWritten, "x.png", "No space left on device"};
         },
         {"names", "pictures 320x200"}, ExitStatus::NotWritten, kEarlier},
    };
    for (const Case& c : cases) {
        SetterBench t;
        c.arrange(t);
        const std::optional<BackgroundReport> ended = t.run();
        // Stops the test here when no report came, as the checks below read through it.
        ASSERT_TRUE(ended) << c.name;
        EXPECT_EQ(t.desktop.requests, c.requests) << c.name;
        EXPECT_EQ(ended->exitStatus, c.status) << c.name << ": " << ended->message;
        EXPECT_EQ(t.files(), c.left) << c.name;
        EXPECT_FALSE(t.setter->running()) << c.name;
    }
}

// Cancel withdraws the request under way and says nothing; the setting's
// pictures go unless the desktop may already show them, and the earlier
// background's pictures always stay.
TEST(BackgroundSetterTest, CancelWithdrawsTheRequestUnderWayAndSaysNothing) {
    struct Case {
        const char* name;
        std::function<void(SetterBench&)> arrange;
        // Has to be a kind that respond() is called with; otherwise the run would end and the
        // first check in the loop would fail.
        const char* held;
        std::set<std::string> left;
    };
    const Case cases[] = {
        {"while the pictures are made", [](auto& t) { t.desktop.names = {kPortalService}; }, "pictures", kEarlier},
        {"while the portal's answer is awaited", [](auto& t) { t.desktop.names = {kPortalService}; }, "portal",
         kEarlier},
        {"while the root window takes them",
         [](auto& t) {
             t.session.display = ":5";
             t.desktop.root = RootFacts{480, 200, false, {}};
         },
         "set root", joined(kEarlier, kNew)},
        // XFCE's settings already name the pictures for xfdesktop's start.
        {"while the portal is asked after XFCE's settings",
         [](auto& t) {
             t.session.currentDesktop = "XFCE";
             // Without xfdesktop the setter goes on to the portal, so the hold begins only after
             // the SetProperty calls were taken.
             t.desktop.names = {kXfconfService, kPortalService};
         },
         "portal", joined(kEarlier, kNew)},
    };
    for (const Case& c : cases) {
        SetterBench t;
        c.arrange(t);
        t.desktop.held = {c.held};
        ASSERT_FALSE(t.run()) << c.name;
        ASSERT_TRUE(t.setter->running()) << c.name;
        // Counted before the cancel. The held answer runs inside cancel(), so a request made in
        // response would already show in the later count.
        const std::size_t asked = t.desktop.requests.size();
        t.setter->cancel();
        // Saying nothing means an empty message: the report itself must still arrive, and before
        // cancel() returns.
        ASSERT_TRUE(t.report) << c.name;
        EXPECT_TRUE(t.report->message.empty()) << c.name << ": " << t.report->message;
        EXPECT_EQ(t.desktop.requests.size(), asked) << c.name << ": nothing more is asked";
        EXPECT_EQ(t.files(), c.left) << c.name;
    }
}

TEST(BackgroundSetterTest, ACancelBeforeTheStartAsksNothing) {
    SetterBench t;
    t.desktop.names = {kPortalService};
    // Built by hand, because run() starts the setter at once and leaves no moment to cancel before
    // it.
    t.setter = std::make_unique<BackgroundSetter>(t.desktop, t.session);
    t.setter->cancel();
    // The earlier cancel still holds: the callback gets its report, but not even the bus names are
    // asked for.
    t.setter->start(t.screens, [&t](const BackgroundReport& r) { t.report = r; });
    ASSERT_TRUE(t.report);
    EXPECT_TRUE(t.report->message.empty());
    EXPECT_TRUE(t.desktop.requests.empty());
}

// GNOME keeps a dark-mode picture of its own: light and dark get a picture
// each, made of their own design, and the dark one alone leaves the light
// key and the earlier pictures, which the light key may still name. A
// desktop with one background sets the light design and says that the dark
// one was not set, or sets nothing when only the dark one was asked for.
TEST(BackgroundSetterTest, DarkModeGetsAPictureOfItsOwnWhereTheDesktopKeepsOne) {
    struct Case {
        const char* name;
        bool gnome;
        BackgroundModes modes;
        // One flag for each picture in the order made. GNOME gets one picture for each design,
        // XFCE one for each of the two screens, hence {false, true} against {false, false}.
        std::vector<bool> darkJobs;
        // The keys in the order of the commands; empty where no settings command is run.
        std::vector<std::string> keysSet;
        ExitStatus status;
        std::set<std::string> left;
    };
    const Case cases[] = {
        {"GNOME, light and dark", true, BackgroundModes::LightAndDark, {false, true},
         {"picture-options", "picture-uri-dark", "picture-uri"}, ExitStatus::Done,
         {"background-7-1.png", "background-7-2.png", "notes.txt"}},
        {"GNOME, dark alone", true, BackgroundModes::DarkOnly, {true}, {"picture-options", "picture-uri-dark"},
         ExitStatus::Done, joined(kEarlier, {"background-7-1.png"})},
        {"XFCE, light and dark: the light one alone", false, BackgroundModes::LightAndDark, {false, false}, {},
         ExitStatus::NoDarkMode, joined({"notes.txt"}, kNew)},
        {"XFCE, dark alone: nothing", false, BackgroundModes::DarkOnly, {}, {}, ExitStatus::NoDarkMode, kEarlier},
    };
    for (const Case& c : cases) {
        SetterBench t;
        if (c.gnome) {
            t.session.currentDesktop = "GNOME";
            t.desktop.schemas["org.gnome.desktop.background"] = {"picture-uri", "picture-uri-dark", "picture-options"};
        } else {
            t.session.currentDesktop = "XFCE";
            t.desktop.names = {kXfconfService, kXfdesktopService};
        }
        const std::optional<BackgroundReport> report = t.run(c.modes);
        ASSERT_TRUE(report) << c.name;
        EXPECT_EQ(report->exitStatus, c.status) << c.name;
        // Unlike a cancel, a setting that was declined for want of a dark mode has to say so.
        EXPECT_FALSE(report->message.empty()) << c.name;
        std::vector<bool> darkJobs;
        for (const PictureJob& job : t.desktop.jobs) darkJobs.push_back(job.dark);
        EXPECT_EQ(darkJobs, c.darkJobs) << c.name;
        std::vector<std::string> keysSet;
        // The key is the third word of a command and its value the fourth.
        for (const auto& command : t.desktop.settings) keysSet.push_back(command.at(2));
        EXPECT_EQ(keysSet, c.keysSet) << c.name;
        // The indexes follow keysSet: command 1 sets the dark key and command 2 the light one. The
        // light picture is made first, so the dark key names picture 2 and the light key picture
        // 1.
        if (c.modes == BackgroundModes::LightAndDark && c.gnome) {
            // Each key names its own picture: the light first, the dark after it.
            EXPECT_EQ(t.desktop.settings[1][3], "'file://" + t.folder() + "/background-7-2.png'");
            EXPECT_EQ(t.desktop.settings[2][3], "'file://" + t.folder() + "/background-7-1.png'");
        }
        EXPECT_EQ(t.files(), c.left) << c.name;
    }
}

}  // namespace
}  // namespace lumivane::test
