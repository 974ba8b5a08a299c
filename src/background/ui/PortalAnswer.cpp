/*
 * Keeps the first Response code that arrives on the paths listened on and emits answered() for it
 * alone, later ones being dropped.
 */
#include "background/ui/PortalAnswer.h"

#include "background/PortalCalls.h"

namespace lumivane {

PortalAnswer::~PortalAnswer() {
    if (!connection_) return;
    for (const QString& path : paths_)
        connection_->disconnect(QString(), path, QString::fromLatin1(kPortalRequestInterface),
                                QStringLiteral("Response"), this, SLOT(respond(uint, QVariantMap)));
}

void PortalAnswer::listen(QDBusConnection connection, const QString& path) {
    // Only the latest connection is kept and the destructor disconnects every path on it, so all
    // calls should pass the same one.
    connection_ = connection;
    paths_.append(path);
    connection.connect(QString(), path, QString::fromLatin1(kPortalRequestInterface), QStringLiteral("Response"), this,
                       SLOT(respond(uint, QVariantMap)));
}

void PortalAnswer::respond(uint response, const QVariantMap&) {
    if (response_) return;
    response_ = response;
    emit answered();
}

}  // namespace lumivane
