#pragma once
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "help/HelpFile.h"
#include "model/Result.h"

class QPushButton;
class QTextBrowser;

namespace lumivane {

// The help viewer: one small window that shows the help file, an HTML
// document with numbered topics, at its contents page or at a topic. A help
// file that is missing or cannot be read is reported in the window itself.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the file at the page the request names. Fails, with the reason
    // shown in the window, when the file cannot be read.
    Status openHelp(const QString& path, HelpRequest request);

    QTextBrowser* browser() const { return helpText_; }

private:
    void reportUnreadable(const QString& path, const std::string& reason);

    QTextBrowser* helpText_ = nullptr;
    QPushButton* contentsButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
    QString path_;
};

// Stands in for the platform's help call. It keeps the program's one help
// viewer, as the platform's viewer is one for all windows; closing the viewer
// destroys it, the next request builds it afresh, and the viewer goes with
// its keeper.
class HelpDesk {
public:
    HelpDesk() = default;
    HelpDesk(const HelpDesk&) = delete;
    HelpDesk& operator=(const HelpDesk&) = delete;
    ~HelpDesk();

    // Opens the help file at `path` with the contents command (data unused)
    // or the context command (data = topic number), the viewer standing
    // beside and above `owner` (may be null), a new viewer covering neither
    // the owner nor the windows in keepClear where the screen has room.
    // Returns the viewer; nothing is checked before the call.
    HelpViewer* showHelp(QWidget* owner, const std::string& path, HelpCommand command, std::uint32_t data,
                         const std::vector<QRect>& keepClear = {});

private:
    QPointer<HelpViewer> viewer_;
};

}  // namespace lumivane
