#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>

/// Helpers around cultures, colours and the device. Those that work on scene items are in SceneUtils.h.
namespace tessel::EngineUtils {

/// "tr-TR" for "Turkish" in any case, and "en-US" for a language that is not known.
QString GetCulturalCode(const QString& languageCode);
/// The culture code of the phone's language.
QString CurrentCountryCode();
/// The phone's language in two capitals.
QString Get2LetterISOCode();

/// Case mapping in the current language, which minds the Turkish dotted and dotless i.
QString ToUpper(const QString& text);
QString ToLower(const QString& text);

/// RRGGBBAA.
QString ColorToHex(const QColor& color);
/// An opaque colour from the first six digits, RRGGBB. Throws when there are not six.
QColor HexToColor(const QString& hex);

void CopyToClipboard(const QString& text);

bool IsTablet();
bool IsEmulator();
/// One "name : value" line per fact.
QString FullDeviceInfo();
/// The platform whose rules this client follows towards the server.
QString ActivePlatform();
QString CreateUniqueId();

/// The canvas that a screen of that shape shows: the reference rectangle, grown along one axis.
QSizeF GetCanvasWidthHeightAfterScale(QSizeF canvasRefResolution, QSizeF screen);

inline int ToInt(bool source, bool reverse = false) {
    return source != reverse ? 1 : 0;
}

}  // namespace tessel::EngineUtils
