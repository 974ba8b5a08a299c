#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "background/WayResult.h"

namespace lumivane {

// The gsettings tool, run with an argument list (never through a shell) in
// the given environment, each run given timeoutMs at most. A schema that is
// not installed is asked of the tool first, as GLib's own settings calls
// end the process on one.
class SettingsTool {
public:
    SettingsTool(QString program, QProcessEnvironment environment, int timeoutMs);

    // The schema's keys (list-keys), or nothing when the schema is not
    // installed or the tool cannot be run.
    std::optional<std::vector<std::string>> keys(const std::string& schema) const;

    // Runs each command line in turn, stopping at the first that fails.
    WayResult run(const std::vector<std::vector<std::string>>& commands) const;

private:
    struct Ran {
        bool started = false;
        bool finished = false;
        int status = 0;
        QString output;
        QString errors;
    };
    Ran runOnce(const std::vector<std::string>& arguments) const;

    QString program_;
    QProcessEnvironment environment_;
    int timeoutMs_;
};

}  // namespace lumivane
