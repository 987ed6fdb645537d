/*
 * Answers GET requests under one route with PNG images made on the fly. Names starting with "art/"
 * are rendered from the app's SVG resources, and other names get a drawn portrait. Nothing is
 * cached or shared between requests.
 */
#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "devserver/DevServer.h"

namespace tessel::devserver {
namespace {

constexpr QLatin1String route("/pictures/");
constexpr int defaultSide = 192;
// Bounds the memory that one request can claim: 1024 by 1024 pixels at 4 bytes each is 4 MB.
constexpr int largestSide = 1024;

int Side(const WebRequest& request, const QString& name) {
    // toInt gives 0 for a missing or malformed number, which falls to the default: 5000 becomes
    // 1024, while -3 and "abc" become 192.
    const int asked = request.query.queryItemValue(name).toInt();
    return asked > 0 ? std::min(asked, largestSide) : defaultSide;
}

/// One of the app's own drawings, fitted into `size`.
QImage Drawing(const QString& name, QSize size) {
    QImageReader reader(":/assets/art/" + name + ".svg");
    // The size is set before reading so that the SVG is rendered at its final resolution. A 100 by
    // 50 drawing asked for at 192 by 192 comes out as 192 by 96.
    reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatio));
    return reader.read();
}

/// A head and shoulders, in colours that follow from the name.
QImage Portrait(const QString& name, QSize size) {
    // A checksum gives a name the same hue on each request and after a restart.
    const int hue = qChecksum(name.toUtf8()) % 360;
    QLinearGradient backdrop(0, 0, 0, 100);
    backdrop.setStops({{0, QColor::fromHsl(hue, 120, 125)}, {1, QColor::fromHsl(hue, 130, 65)}});

    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the drawing uses a 100 by 100 grid, stretched to the size asked for. The
    // shoulders reach below 100 and are cut off by the lower edge.
    painter.scale(size.width() / 100.0, size.height() / 100.0);
    painter.fillRect(QRectF(0, 0, 100, 100), backdrop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsl(hue, 110, 225));
    painter.drawEllipse(QPointF(50, 40), 18, 20);
    painter.drawEllipse(QPointF(50, 98), 36, 33);
    return image;
}

WebAnswer Picture(const WebRequest& request) {
    const QString name = request.path.sliced(route.size());
    const QSize size(Side(request, "width"), Side(request, "height"));
    const QImage image = name.startsWith("art/") ? Drawing(name.section('/', 1), size) : Portrait(name, size);
    // A drawing that does not exist or cannot be read gives a null image.
    if (image.isNull()) return {404};
    QBuffer png;
    image.save(&png, "PNG");
    return {200, png.data(), "image/png"};
}

/// Serves /pictures/art/<folder>/<name> from the app's art, and a portrait for any other name.
class PicturesFeature : public Feature {
public:
    explicit PicturesFeature(DevServer& server) : Feature(server) { server.OnHttp("GET", route, Picture); }
};

const RegisterFeature<PicturesFeature> registration;

}  // namespace
}  // namespace tessel::devserver
