/*
 * Answers questions about the machine, mostly from Qt, and passes the clipboard through. Fact maps
 * a name to the matching function here and gives a neutral value for names it does not know. The
 * identifier lives in the preferences, while the language override and the buzz count are
 * variables of the run. The screen and clipboard calls need a QGuiApplication to exist first.
 */
#include "platform/system/Device.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QUuid>

#include "platform/system/PerRun.h"
#include "platform/system/Preferences.h"

namespace tessel::Device {
namespace {

constexpr char identifierKey[] = "device_unique_identifier";

PerRun<QString> languageOverride;
PerRun<int> vibrationCount{0};

// The name decides the type of the answer: listed texts give "n/a", "supports..." gives false, and
// whatever is left, such as "graphicsMemorySize", gives the number 0.
QJsonValue NeutralFact(const QString& name) {
    static const QStringList texts{"graphicsDeviceName", "graphicsDeviceType", "graphicsDeviceVendor",
                                   "graphicsDeviceVersion"};
    if (texts.contains(name)) return "n/a";
    if (name.startsWith("supports") || name == "graphicsMultiThreaded") return false;
    return 0;
}

}  // namespace

QString UniqueIdentifier() {
    if (Preferences::GetString(identifierKey).isEmpty()) {
        // Not from the seeded generator: the guest account hangs on this, so it must not be guessable.
        Preferences::SetString(identifierKey, QUuid::createUuid().toString(QUuid::Id128));
        // Saved at once, so that the next start finds the same identifier even if this run ends
        // badly.
        Preferences::Save();
    }
    // A folder from before the identity had a file of its own moves it there now.
    Preferences::Keep(identifierKey);
    return Preferences::GetString(identifierKey);
}

QString Model() {
    return QSysInfo::productType() + ' ' + QSysInfo::currentCpuArchitecture();
}

QString Name() {
    return QSysInfo::machineHostName();
}

QString OperatingSystem() {
    return QSysInfo::prettyProductName();
}

QString SystemLanguage() {
    // An empty override means none, so setting an empty language brings back the system's.
    if (!languageOverride->isEmpty()) return *languageOverride;
    const QLocale::Language language = QLocale::system().language();
    // The C locale names no human language, so it counts as English.
    return QLocale::languageToString(language == QLocale::C ? QLocale::English : language);
}

void SetSystemLanguage(const QString& language) {
    *languageOverride = language;
}

QJsonValue Fact(const QString& name) {
    if (name == "deviceModel") return Model();
    if (name == "deviceName") return Name();
    if (name == "deviceType") return "Desktop";
    if (name == "deviceUniqueIdentifier") return UniqueIdentifier();
    if (name == "npotSupport") return "Full";
    if (name == "operatingSystem") return OperatingSystem();
    if (name == "processorCount") return QThread::idealThreadCount();
    if (name == "processorType") return QSysInfo::currentCpuArchitecture();
    if (name == "systemLanguage") return SystemLanguage();
    return NeutralFact(name);
}

double ScreenDiagonalInches() {
    constexpr double millimetresPerInch = 25.4;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSizeF size = screen ? screen->physicalSize() : QSizeF(0, 0);
    // A screen of 300 by 400 mm has a diagonal of 500 mm, which gives about 19.7 inches.
    return std::hypot(size.width(), size.height()) / millimetresPerInch;
}

QString ClipboardText() {
    return QGuiApplication::clipboard()->text();
}

void SetClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void Vibrate() {
    ++*vibrationCount;
}

int VibrationCount() {
    return *vibrationCount;
}

}  // namespace tessel::Device
