/*
 * Looks up culture codes, maps case and colours, and describes the device. The culture lookups all
 * go through one table, keyed by a language's English name. Case mapping follows the language that
 * Localization holds, while the country and two-letter codes follow the device's language, so the
 * two may differ.
 */
#include "app/utils/EngineUtils.h"

#include <QUuid>

#include "app/localization/Localization.h"
#include "app/vocabulary/PlatformUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/system/Error.h"
#include "platform/system/Json.h"

namespace tessel::EngineUtils {
namespace {

struct Culture {
    const char* language;
    const char* code;
    const char* twoLetters;
};

// The two letters cannot be derived from the code: Hebrew has "he-IL" but "IW", and Indonesian
// "id-ID" but "IN".
constexpr Culture CULTURAL_CODES[] = {
    {"Afrikaans", "af-ZA", "AF"},  {"Arabic", "ar-SA", "AR"},        {"Basque", "eu-ES", "EU"},
    {"Belarusian", "be-BY", "BY"}, {"Bulgarian", "bg-BG", "BG"},     {"Catalan", "ca-ES", "CA"},
    {"Chinese", "zh-CN", "ZH"},    {"Czech", "cs-CZ", "CS"},         {"Danish", "da-DK", "DA"},
    {"Dutch", "nl-NL", "NL"},      {"English", "en-US", "EN"},       {"Estonian", "et-EE", "ET"},
    {"Faroese", "fo-FO", "FO"},    {"Finnish", "fi-FI", "FI"},       {"French", "fr-FR", "FR"},
    {"German", "de-DE", "DE"},     {"Greek", "el-GR", "EL"},         {"Hebrew", "he-IL", "IW"},
    {"Hungarian", "hu-HU", "HU"},  {"Icelandic", "is-IS", "IS"},     {"Indonesian", "id-ID", "IN"},
    {"Italian", "it-IT", "IT"},    {"Japanese", "ja-JP", "JA"},      {"Korean", "ko-KR", "KO"},
    {"Latvian", "lv-LV", "LV"},    {"Lithuanian", "lt-LT", "LT"},    {"Norwegian", "no-NO", "NO"},
    {"Polish", "pl-PL", "PL"},     {"Portuguese", "pt-PT", "PT"},    {"Romanian", "ro-RO", "RO"},
    {"Russian", "ru-RU", "RU"},    {"SerboCroatian", "sr-RS", "SH"}, {"Slovak", "sk-SK", "SK"},
    {"Slovenian", "sl-SI", "SL"},  {"Spanish", "es-ES", "ES"},       {"Swedish", "sv-SE", "SV"},
    {"Thai", "th-TH", "TH"},       {"Turkish", "tr-TR", "TR"},       {"Ukrainian", "uk-UA", "UK"},
    {"Vietnamese", "vi-VN", "VI"},
};

Culture CultureOf(const QString& language) {
    for (const Culture& culture : CULTURAL_CODES) {
        if (language.compare(QLatin1String(culture.language), Qt::CaseInsensitive) == 0) return culture;
    }
    // An unlisted language falls back to English codes, so callers need no check for a miss.
    return {"Unknown", "en-US", "EN"};
}

bool IsTurkish() {
    return Localization::IsSameLanguage("Turkish");
}

}  // namespace

// Despite its name, `languageCode` is matched against English language names such as "Turkish".
QString GetCulturalCode(const QString& languageCode) {
    return CultureOf(languageCode).code;
}

QString CurrentCountryCode() {
    return GetCulturalCode(Device::SystemLanguage());
}

QString Get2LetterISOCode() {
    return CultureOf(Device::SystemLanguage()).twoLetters;
}

// QLocale knows the Turkish rule only where Qt was built with ICU.
QString ToUpper(const QString& text) {
    // The dotted i must be replaced before toUpper, which would make it a plain I: "izmir" becomes
    // "İZMİR".
    return IsTurkish() ? QString(text).replace(u'i', u'İ').toUpper() : text.toUpper();
}

QString ToLower(const QString& text) {
    // Both capitals are settled before toLower runs. In Turkish "DIŞ" becomes "dış". İ is replaced
    // in every language, since Unicode's default lower case for it is an i followed by a combining
    // dot.
    return QString(text).replace(u'I', IsTurkish() ? u'ı' : u'i').replace(u'İ', u'i').toLower();
}

QString ColorToHex(const QColor& color) {
    // Qt writes "#AARRGGBB", so the alpha is moved from the front to the end: "#80FF0000" becomes
    // "FF000080".
    const QString argb = color.name(QColor::HexArgb).toUpper();
    return argb.mid(3) + argb.mid(1, 2);
}

QColor HexToColor(const QString& hex) {
    const QColor color('#' + hex.left(6));
    // The length is checked as well because Qt also accepts shorter forms, such as "#FFF". Digits
    // after the sixth are ignored, so the alpha that ColorToHex writes is lost on the way back.
    if (hex.size() < 6 || !color.isValid()) throw Error("Not a colour: " + hex);
    return color;
}

void CopyToClipboard(const QString& text) {
    Device::SetClipboardText(text);
}

bool IsTablet() {
    const double inches = Device::ScreenDiagonalInches();
    // A diagonal of zero or less counts as a tablet.
    return inches <= 0 || inches >= 7;
}

bool IsEmulator() {
    const QString model = Device::Model().toLower();
    const QString name = Device::Name();
    // Both signs are needed: a telling model name alone is not enough. Only the model is
    // lowercased, so the device name must match exactly.
    return (model.contains("sdk") || model.contains("emulator")) && (name == "unknown" || name == "<unknown>");
}

QString FullDeviceInfo() {
    static constexpr const char* facts[] = {
        "deviceModel",
        "deviceName",
        "deviceType",
        "deviceUniqueIdentifier",
        "graphicsDeviceID",
        "graphicsDeviceName",
        "graphicsDeviceType",
        "graphicsDeviceVendor",
        "graphicsDeviceVendorID",
        "graphicsDeviceVersion",
        "graphicsMemorySize",
        "graphicsMultiThreaded",
        "graphicsShaderLevel",
        "maxTextureSize",
        "npotSupport",
        "operatingSystem",
        "processorCount",
        "processorFrequency",
        "processorType",
        "supportedRenderTargetCount",
        "supports3DTextures",
        "supportsAccelerometer",
        "supportsComputeShaders",
        "supportsGyroscope",
        "supportsImageEffects",
        "supportsInstancing",
        "supportsLocationService",
        "supportsRawShadowDepthSampling",
        "supportsRenderToCubemap",
        "supportsShadows",
        "supportsSparseTextures",
        "supportsVibration",
        "systemMemorySize",
        "systemLanguage",
    };
    QString report;
    // The names are the keys that Device::Fact is asked for, and they also label the lines, so
    // renaming one changes both.
    for (const char* fact : facts) report += QString(fact) + " : " + Json::TextOf(Device::Fact(fact)) + '\n';
    return report + "platform : " + PlatformUtils::CurrentPlatformName() + '\n';
}

QString ActivePlatform() {
    // Fixed, whatever system the app runs on; FullDeviceInfo reports the current platform instead.
    return "Android";
}

QString CreateUniqueId() {
    // The time comes first, then 32 hex digits without dashes, which keep apart ids made in the
    // same millisecond.
    return QString::number(Clock::UtcMs()) + '_' + QUuid::createUuid().toString(QUuid::Id128);
}

QSizeF GetCanvasWidthHeightAfterScale(QSizeF canvasRefResolution, QSizeF screen) {
    // Keeps the screen's shape and covers the reference: for 1920x1080, a 2000x1000 screen gives
    // 2160x1080 and a 1600x1200 one gives 1920x1440.
    return screen.scaled(canvasRefResolution, Qt::KeepAspectRatioByExpanding);
}

}  // namespace tessel::EngineUtils
