#pragma once
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "background/WayStatus.h"

namespace lumivane {

// The gsettings tool, run with an argument list (never through a shell) in
// the given environment, each run given timeoutMs at most, its end told by
// the event loop. A schema that is not installed is asked of the tool
// first, as GLib's own settings calls end the process on one.
class SettingsTool : public QObject {
    Q_OBJECT
public:
    SettingsTool(QString program, QProcessEnvironment environment, int timeoutMs, QObject* parent = nullptr);
    ~SettingsTool() override;

    // The schema's keys (list-keys), or nothing when the schema is not
    // installed or the tool cannot be run.
    void keys(const std::string& schema, std::function<void(std::optional<std::vector<std::string>>)> done);

    // Runs each command line in turn, stopping at the first that fails.
    void run(const std::vector<std::vector<std::string>>& commands, std::function<void(WayStatus)> done);

    // Ends the run under way; its caller is told it was cancelled.
    void cancel();

private:
    struct Ran {
        bool started = false;
        bool finished = false;
        int status = 0;
        QString output;
        QString errors;
    };
    void runOnce(const std::vector<std::string>& arguments, std::function<void(const Ran&)> done);
    void runFrom(std::vector<std::vector<std::string>> commands, std::size_t index,
                 std::function<void(WayStatus)> done);
    void ended(const Ran& ran);

    QString program_;
    QProcessEnvironment environment_;
    int timeoutMs_;
    std::unique_ptr<QProcess> process_;
    QTimer limit_;
    std::function<void(const Ran&)> ranDone_;
    std::function<void()> cancelled_;
};

}  // namespace lumivane
