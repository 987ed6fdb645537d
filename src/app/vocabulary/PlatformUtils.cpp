/*
 * Translates between numeric platform ids and names through one table. CurrentPlatformId picks a
 * name at compile time and gets its id from GetPlatform; CurrentPlatformName then searches the
 * table for that id. On a target without a branch the id is -1, which is not in the table, so
 * asking for the name throws.
 */
#include "app/vocabulary/PlatformUtils.h"

#include <QSysInfo>

#include "platform/system/Error.h"

namespace tessel::PlatformUtils {
namespace {

struct Platform {
    int id;
    const char* name;
};

// The ids have gaps, so an entry is found by searching, not by index: id 7 sits at index 3.
constexpr Platform platforms[] = {
    {0, "OSXEditor"},       {1, "OSXPlayer"},       {2, "WindowsPlayer"}, {7, "WindowsEditor"}, {8, "IPHONEPLAYER"},
    {11, "ANDROID"},        {13, "LinuxPlayer"},    {16, "LinuxEditor"},  {17, "WEBGL"},        {18, "METROPLAYERX86"},
    {19, "METROPLAYERX64"}, {20, "METROPLAYERARM"}, {25, "PS4"},          {27, "XboxOne"},      {31, "tvOS"},
};

}  // namespace

// Android is tested before Linux because Qt defines Q_OS_LINUX on Android as well.
int CurrentPlatformId() {
#if defined(Q_OS_ANDROID)
    return GetPlatform("ANDROID");
#elif defined(Q_OS_IOS)
    return GetPlatform("IPHONEPLAYER");
#elif defined(Q_OS_MACOS)
    return GetPlatform("OSXPlayer");
#elif defined(Q_OS_WIN)
    return GetPlatform("WindowsPlayer");
#elif defined(Q_OS_LINUX)
    return GetPlatform("LinuxPlayer");
#else
    return -1;
#endif
}

QString CurrentPlatformName() {
    for (const Platform& platform : platforms) {
        if (platform.id == CurrentPlatformId()) return platform.name;
    }
    throw Error(QSysInfo::productType() + " Platform name is not exist");
}

int GetPlatform(const QString& platform) {
    for (const auto& [id, name] : platforms) {
        if (platform == name) return id;
    }
    throw Error("There is no platform called " + platform);
}

}  // namespace tessel::PlatformUtils
