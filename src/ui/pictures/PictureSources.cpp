#include "ui/pictures/PictureSources.h"

#include <QBuffer>
#include <QImageReader>

namespace tessel::PictureSources {
namespace {

constexpr QLatin1String texturesFolder("Textures/");
constexpr int largestSide = 4096;
constexpr int largestKeptSide = 1536;
constexpr int smallestDrawingSide = 256;
constexpr int mostFrames = 240;
constexpr int shortestDelayMs = 20;

/// Texture paths that the server or a screen names, and the art that stands for them. The rest are named as the art is.
constexpr std::pair<const char*, const char*> renamedTextures[] = {
    {"Avatars/ProfileSearching", "avatars/default"},
    {"Team/DefaultTeamEventCupIcon", "items/cup"},
    {"Horoscopes/", "zodiac/"},
};

/// Qt's readers fill in what a cut file lacks, so look for the format's closing mark. A drawing (SVG) is refused,
/// since it could refer to local files.
bool IsWholeBitmap(const QByteArray& format, const QByteArray& bytes) {
    if (format == "png") return bytes.contains("IEND");
    if (format == "jpeg") return bytes.lastIndexOf("\xFF\xD9") > bytes.lastIndexOf("\xFF\xDA");
    if (format == "gif") return bytes.endsWith(';');
    return format == "webp";
}

Frames Read(QImageReader& reader, int frameLimit) {
    const QSize size = reader.size();
    const int side = std::max(size.width(), size.height());
    if (size.isEmpty() || side > largestSide) return {};
    const int keptSide = std::clamp(side, reader.format() == "svg" ? smallestDrawingSide : 1, largestKeptSide);
    if (keptSide != side) reader.setScaledSize(size.scaled(keptSide, keptSide, Qt::KeepAspectRatio));

    Frames frames;
    const int count = std::clamp(reader.imageCount(), 1, frameLimit);
    while (frames.images.size() < count) {
        const QImage image = reader.read();
        if (image.isNull()) return {};
        frames.images.append(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        frames.delaysMs.append(std::max(reader.nextImageDelay(), shortestDelayMs));
    }
    return frames;
}

}  // namespace

Sprite Packaged(const QString& path) {
    if (!path.startsWith(texturesFolder)) return {};
    QString name = path.sliced(texturesFolder.size());
    for (const auto& [texture, art] : renamedTextures) {
        if (name.startsWith(texture)) name.replace(0, qstrlen(texture), art);
    }
    return Sprite::Exists(name) ? Sprite(name) : Sprite();
}

bool IsWebAddress(const QUrl& url) {
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

Frames DecodeDownload(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    return IsWholeBitmap(reader.format(), bytes) ? Read(reader, 1) : Frames();
}

Frames DecodeFile(const QString& path) {
    QImageReader reader(path);
    return Read(reader, mostFrames);
}

}  // namespace tessel::PictureSources
