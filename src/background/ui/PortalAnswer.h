#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>
#include <cstdint>
#include <optional>

namespace lumivane {

// Listens for the Response of a portal request and keeps it.
class PortalAnswer : public QObject {
    Q_OBJECT
public:
    ~PortalAnswer() override;
    // Listens on the request object at `path` (more than one may be listened on).
    void listen(QDBusConnection connection, const QString& path);
    const std::optional<std::uint32_t>& response() const { return response_; }

signals:
    void answered();

private slots:
    void respond(uint response, const QVariantMap& results);

private:
    std::optional<QDBusConnection> connection_;
    QStringList paths_;
    std::optional<std::uint32_t> response_;
};

}  // namespace lumivane
