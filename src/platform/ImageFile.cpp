#include "platform/ImageFile.h"

#include <QSaveFile>

#include "platform/BmpWriter.h"

namespace lumivane {

std::optional<std::string> saveImageFile(const QImage& image, const std::string& path, const char* format) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    const bool bitmap = QByteArray(format).toUpper() == "BMP";
    if (bitmap && canWriteBmp24(image)) {
        // The picture's own pixels, straight into the file.
        if (!writeBmp24(image, file)) {
            file.cancelWriting();
            return file.errorString().toStdString();
        }
    } else {
        // RGB888 makes the bitmap writer store three bytes a pixel.
        const QImage out = image.convertToFormat(QImage::Format_RGB888);
        if (!out.save(&file, format)) {
            file.cancelWriting();
            return "the image could not be encoded as " + std::string(format);
        }
    }
    if (!file.commit()) return file.errorString().toStdString();
    return std::nullopt;
}

}  // namespace lumivane
