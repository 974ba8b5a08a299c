#pragma once
// A real X server for the background's tests, with openbox managing it: the
// dummy video driver's Xorg with two monitors side by side (its outputs
// placed by xrandr, as a user places them), or Xvfb with one screen. Both
// pick a free display number themselves; both end with the test. A session
// that could not be made says why in failure().
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <xcb/xcb.h>

#include "background/ui/TestProcesses.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumivane::test {

class XSession {
public:
    struct Monitor {
        int x, y, width, height;
    };

    // Xorg with the dummy driver: DUMMY0 at 1280 x 1024 and DUMMY1 at 1024 x 768
    // right of it. Xorg runs for root only, as the tests do in CI.
    static std::unique_ptr<XSession> twoMonitors() {
        auto session = std::unique_ptr<XSession>(new XSession);
        const QString conf = session->folder_.filePath(QStringLiteral("dummy.conf"));
        QFile file(conf);
        if (!file.open(QIODevice::WriteOnly)) return session;
        file.write(
            "Section \"ServerFlags\"\n  Option \"AutoAddDevices\" \"false\"\n  Option \"AutoAddGPU\" \"false\"\n"
            "EndSection\n"
            "Section \"Device\"\n  Identifier \"card\"\n  Driver \"dummy\"\n  VideoRam 256000\nEndSection\n"
            "Section \"Monitor\"\n  Identifier \"monitor\"\n  HorizSync 5.0 - 1000.0\n  VertRefresh 5.0 - 200.0\n"
            "EndSection\n"
            "Section \"Screen\"\n  Identifier \"screen\"\n  Device \"card\"\n  Monitor \"monitor\"\n"
            "  DefaultDepth 24\n  SubSection \"Display\"\n    Depth 24\n    Virtual 4096 2160\n  EndSubSection\n"
            "EndSection\n");
        file.close();
        QDir(session->folder_.path()).mkdir(QStringLiteral("conf.d"));
        if (!session->startServer(QStringLiteral("Xorg"),
                                  // On the virtual terminal it was started from: no switch away from the user's.
                                  {"-noreset", "-nolisten", "tcp", "-novtswitch", "-sharevts", "-config", conf,
                                   "-configdir", session->folder_.filePath(QStringLiteral("conf.d")), "-logfile",
                                   session->folder_.filePath(QStringLiteral("Xorg.log"))}))
            return session;
        if (!session->run(QStringLiteral("xrandr"), {"--addmode", "DUMMY1", "1024x768"}) ||
            !session->run(QStringLiteral("xrandr"), {"--output", "DUMMY0", "--mode", "1280x1024", "--pos", "0x0",
                                                     "--output", "DUMMY1", "--mode", "1024x768", "--pos", "1280x0"}))
            return session;
        session->monitors_ = {{0, 0, 1280, 1024}, {1280, 0, 1024, 768}};
        session->withWindowManager();
        return session;
    }

    // Xvfb with one screen of width × height, and any other arguments of the
    // server's (`-extension MIT-SHM` takes its shared memory away).
    static std::unique_ptr<XSession> oneScreen(int width, int height, const QStringList& serverArguments = {}) {
        auto session = std::unique_ptr<XSession>(new XSession);
        const QString screen = QStringLiteral("%1x%2x24").arg(width).arg(height);
        if (!session->startServer(QStringLiteral("Xvfb"),
                                  QStringList{"-screen", "0", screen, "-nolisten", "tcp"} + serverArguments))
            return session;
        session->monitors_ = {{0, 0, width, height}};
        session->withWindowManager();
        return session;
    }

    ~XSession() {
        for (QProcess* process : {&windowManager_, &server_}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(5000)) process->kill();
            process->waitForFinished(5000);
        }
        if (connection_) xcb_disconnect(connection_);
    }

    const QString& display() const { return display_; }
    const std::vector<Monitor>& monitors() const { return monitors_; }
    const std::string& failure() const { return failure_; }
    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

    // What the screen shows at a rectangle of the root window, as RGB32.
    QImage shown(const Monitor& m) const { return drawn(root(), m); }

    // A whole pixmap's pixels, as RGB32; a null image when there is none of that id.
    QImage pixmapImage(std::uint32_t pixmap) const {
        const auto size = pixmapSize(pixmap);
        return size ? drawn(pixmap, {0, 0, size->first, size->second}) : QImage();
    }

    // The rectangles the windows on the screen take, frames and borders
    // included: where the root shows its background, they show theirs.
    std::vector<Monitor> windowRectangles() const {
        std::vector<Monitor> rectangles;
        auto* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root()), nullptr);
        if (!tree) return rectangles;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            auto* attributes = xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, children[i]), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                                  attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
            std::free(attributes);
            if (!viewable) continue;
            auto* geometry = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, children[i]), nullptr);
            if (!geometry) continue;
            const int border = geometry->border_width;
            rectangles.push_back(
                {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border});
            std::free(geometry);
        }
        std::free(tree);
        return rectangles;
    }

    // The pixmap a root property names, if it holds one.
    std::optional<std::uint32_t> rootPixmap(const char* property) const {
        auto* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 1, static_cast<std::uint16_t>(std::strlen(property)), property),
            nullptr);
        if (!atom) return std::nullopt;
        auto* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, root(), atom->atom, XCB_ATOM_PIXMAP, 0, 1), nullptr);
        std::free(atom);
        std::optional<std::uint32_t> pixmap;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
            pixmap = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return pixmap;
    }

    // Whether a pixmap of that id is on the server, and its size.
    std::optional<std::pair<int, int>> pixmapSize(std::uint32_t pixmap) const {
        xcb_generic_error_t* error = nullptr;
        auto* reply = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, pixmap), &error);
        std::free(error);
        if (!reply) return std::nullopt;
        const std::pair<int, int> size{reply->width, reply->height};
        std::free(reply);
        return size;
    }

    // The environment of a program started in this session: no desktop, no
    // session bus, Qt on its own display choice.
    QProcessEnvironment environment(const QString& home) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE",
                                 "QT_SCALE_FACTOR", "XDG_DATA_HOME"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("DISPLAY"), display_);
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        return environment;
    }

private:
    XSession() = default;

    QImage drawn(xcb_drawable_t drawable, const Monitor& m) const {
        xcb_generic_error_t* error = nullptr;
        auto* reply = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, static_cast<std::int16_t>(m.x),
                          static_cast<std::int16_t>(m.y), static_cast<std::uint16_t>(m.width),
                          static_cast<std::uint16_t>(m.height), ~0u),
            &error);
        std::free(error);
        if (!reply) return {};
        QImage image(m.width, m.height, QImage::Format_RGB32);
        const auto* data = xcb_get_image_data(reply);
        for (int y = 0; y < m.height; ++y)
            std::memcpy(image.scanLine(y), data + static_cast<std::size_t>(y) * m.width * 4,
                        static_cast<std::size_t>(m.width) * 4);
        std::free(reply);
        return image;
    }

    bool startServer(const QString& program, QStringList arguments) {
        // The server writes its display number to the pipe it is given.
        int pipe[2];
        if (::pipe(pipe) != 0) return fail("no pipe");
        arguments << QStringLiteral("-displayfd") << QString::number(pipe[1]);
        // What the server says goes to its log in the session's folder.
        endWithTheTest(server_);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setStandardOutputFile(folder_.filePath(QStringLiteral("server.out")));
        server_.start(program, arguments);
        ::close(pipe[1]);
        if (!server_.waitForStarted(10000)) {
            ::close(pipe[0]);
            return fail(program.toStdString() + " did not start; tools/setup-debian.sh installs it");
        }
        std::string number;
        char c;
        while (::read(pipe[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(pipe[0]);
        if (number.empty()) return fail(program.toStdString() + " gave no display number");
        display_ = QStringLiteral(":") + QString::fromStdString(number);
        connection_ = xcb_connect(display_.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(connection_)) return fail("cannot connect to " + display_.toStdString());
        return true;
    }

    // openbox, once it has taken the root window (_NET_SUPPORTING_WM_CHECK set).
    bool withWindowManager() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        environment.insert(QStringLiteral("HOME"), folder_.path());
        endWithTheTest(windowManager_);
        windowManager_.setProcessEnvironment(environment);
        windowManager_.setProcessChannelMode(QProcess::MergedChannels);
        windowManager_.setStandardOutputFile(QProcess::nullDevice());
        windowManager_.start(QStringLiteral("openbox"), {"--sm-disable"});
        if (!windowManager_.waitForStarted(10000))
            return fail("openbox did not start; tools/setup-debian.sh installs it");
        const bool managing = QTest::qWaitFor(
            [&] {
                auto* atom = xcb_intern_atom_reply(
                    connection_, xcb_intern_atom(connection_, 0, 24, "_NET_SUPPORTING_WM_CHECK"), nullptr);
                auto* reply = xcb_get_property_reply(
                    connection_, xcb_get_property(connection_, 0, root(), atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
                const bool set = reply && xcb_get_property_value_length(reply) == 4;
                std::free(atom);
                std::free(reply);
                return set;
            },
            10000);
        return managing || fail("openbox did not take the display");
    }

    bool run(const QString& program, const QStringList& arguments) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        tool.setProcessEnvironment(environment);
        tool.start(program, arguments);
        if (tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
            return true;
        return fail(program.toStdString() + " " + arguments.join(' ').toStdString() + ": " +
                    tool.readAllStandardError().toStdString());
    }

    bool fail(std::string why) {
        failure_ = std::move(why);
        return false;
    }

    QTemporaryDir folder_;
    QProcess server_;
    QProcess windowManager_;
    QString display_;
    xcb_connection_t* connection_ = nullptr;
    std::vector<Monitor> monitors_;
    std::string failure_;
};

}  // namespace lumivane::test
