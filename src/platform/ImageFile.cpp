#include "platform/ImageFile.h"

#include <QSaveFile>

namespace lumivane {

std::optional<std::string> saveImageFile(const QImage& image, const std::string& path, const char* format) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    // RGB888 makes the bitmap writer store three bytes a pixel.
    const QImage out = image.convertToFormat(QImage::Format_RGB888);
    if (!out.save(&file, format)) {
        file.cancelWriting();
        return "the image could not be encoded as " + std::string(format);
    }
    if (!file.commit()) return file.errorString().toStdString();
    return std::nullopt;
}

}  // namespace lumivane
