// Which ways a setting tries, best first, from what the session tells.
#include "background/DesktopWays.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumivane {
namespace {

using W = BackgroundWay;

TEST(DesktopWays, EachDesktopItsOwnWayThenTheRootPixmapOrThePortal) {
    const std::vector<std::string> plasma = {"org.kde.plasmashell"};
    const std::vector<std::string> xfconf = {"org.xfce.Xfconf"};
    const std::vector<std::string> portal = {"org.freedesktop.portal.Desktop"};
    const std::vector<std::string> all = {"org.kde.plasmashell", "org.xfce.Xfconf", "org.freedesktop.portal.Desktop"};
    struct Case {
        const char* desktop;
        bool bareX11;
        bool desktopWindow;
        std::vector<std::string> bus;
        std::vector<W> ways;
    };
    const Case cases[] = {
        {"KDE", false, false, all, {W::Plasma, W::Portal}},
        // A Plasma whose shell does not answer is not served as Plasma.
        {"KDE", false, false, portal, {W::Portal}},
        {"GNOME", false, false, portal, {W::GnomeSettings, W::Portal}},
        {"ubuntu:GNOME", true, true, {}, {W::GnomeSettings, W::RootWindow}},
        {"Budgie:GNOME", false, false, {}, {W::GnomeSettings}},
        {"Pantheon", false, false, {}, {W::GnomeSettings}},
        {"Unity", false, false, {}, {W::GnomeSettings}},
        {"X-Cinnamon", true, true, {}, {W::CinnamonSettings, W::RootWindow}},
        {"MATE", false, false, {}, {W::MateSettings}},
        {"XFCE", true, true, all, {W::Xfce, W::Portal, W::RootWindow}},
        {"xfce", false, false, portal, {W::Portal}},
        // Bare window managers: the root pixmap first, as nothing hides it.
        {"", true, false, portal, {W::RootWindow, W::Portal}},
        {"i3", true, false, {}, {W::RootWindow}},
        {"openbox", true, false, xfconf, {W::RootWindow}},
        // A desktop window covers the root window: the portal first.
        {"LXQt", true, true, portal, {W::Portal, W::RootWindow}},
        // A Wayland compositor: the portal where it answers, else nothing.
        {"sway", false, false, portal, {W::Portal}},
        {"sway", false, false, {}, {}},
        {"", false, false, plasma, {}},
    };
    for (const Case& c : cases) {
        DesktopFacts facts;
        facts.currentDesktop = c.desktop;
        facts.bareX11 = c.bareX11;
        facts.desktopWindowShown = c.desktopWindow;
        facts.busNames = c.bus;
        EXPECT_EQ(waysToTry(facts), c.ways) << "\"" << c.desktop << "\" x11 " << c.bareX11 << " covered "
                                            << c.desktopWindow << " names " << c.bus.size();
        // Before the bus is asked: the same ways once those whose name does not answer go.
        std::vector<W> kept;
        for (const W way : waysIfAllAnswer(facts)) {
            const char* name = busNameNeeded(way, facts);
            if (!name || std::find(c.bus.begin(), c.bus.end(), name) != c.bus.end()) kept.push_back(way);
        }
        EXPECT_EQ(kept, c.ways) << "before the bus is asked: \"" << c.desktop << "\" x11 " << c.bareX11
                                << " covered " << c.desktopWindow << " names " << c.bus.size();
    }
}

// XFCE's settings show only while xfdesktop runs; the other ways' desktops
// show what they take.
TEST(DesktopWays, XfceShowsItsSettingsOnlyWhileXfdesktopRuns) {
    DesktopFacts facts;
    facts.currentDesktop = "XFCE";
    facts.busNames = {"org.xfce.Xfconf"};
    EXPECT_FALSE(shownNow(W::Xfce, facts));
    for (const W way : {W::Plasma, W::GnomeSettings, W::Portal, W::RootWindow}) EXPECT_TRUE(shownNow(way, facts));
    facts.busNames = {"org.xfce.Xfconf", "org.xfce.xfdesktop"};
    EXPECT_TRUE(shownNow(W::Xfce, facts));
}

TEST(DesktopWays, InsideASandboxOnlyThePortal) {
    DesktopFacts facts;
    facts.currentDesktop = "KDE";
    facts.sandboxed = true;
    facts.bareX11 = true;
    facts.busNames = {"org.kde.plasmashell"};
    EXPECT_EQ(waysToTry(facts), std::vector<W>{W::Portal});
    // Tried whether it answers or not: the bus need not be asked.
    EXPECT_EQ(waysIfAllAnswer(facts), std::vector<W>{W::Portal});
    EXPECT_EQ(busNameNeeded(W::Portal, facts), nullptr);
}

}  // namespace
}  // namespace lumivane
