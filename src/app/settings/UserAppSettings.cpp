#include "app/settings/UserAppSettings.h"

#include "app/utils/PlayerPrefsUtils.h"
#include "net/SFSUtils.h"
#include "platform/system/PerRun.h"
#include "protocol/account/AccountMessages.h"

namespace tessel {
namespace {

void SendToServer(USER_APP_SETTINGS setting, bool status) {
    SetUserSettingsRequest(EnumName(setting), status).Send();
}

}  // namespace

UserAppSettings::UserAppSettings() {
    for (const USER_APP_SETTINGS setting : ALL_USER_SETTINGS) {
        SetAppSettings(setting, PlayerPrefsUtils::GetBool(EnumName(setting), GetDefault(setting)), false, false,
                       "none");
    }
}

UserAppSettings& UserAppSettings::Instance() {
    static PerRun<UserAppSettings> instance;
    return *instance;
}

bool UserAppSettings::GetDefault(USER_APP_SETTINGS setting) {
    return setting != batterySave && setting != singleCardAutoplay;
}

bool UserAppSettings::GetAppSettings(USER_APP_SETTINGS setting) const {
    const auto found = userSettings.find(setting);
    return found == userSettings.end() || found->second;
}

void UserAppSettings::SetAppSettings(USER_APP_SETTINGS setting, bool status, bool sendToServer, bool fireListener,
                                     const QString& place) {
    if (userSettings.contains(setting) && userSettings[setting] == status) return;
    userSettings[setting] = status;
    PlayerPrefsUtils::SetBool(EnumName(setting), status);
    if (sendToServer) SendToServer(setting, status);
    if (fireListener) OnChange(setting).Execute(setting, status, place);
}

void UserAppSettings::SetAppSettings(USER_APP_SETTINGS setting, bool status, bool sendToServer, const QString& place) {
    SetAppSettings(setting, status, sendToServer, true, place);
}

void UserAppSettings::OverrideSettings(const sfs::SFSObject& sfsObject) {
    for (const USER_APP_SETTINGS setting : ALL_USER_SETTINGS) {
        SetAppSettings(setting, ReadOr(sfsObject, EnumName(setting), GetDefault(setting)), false, false, "none");
    }
}

}  // namespace tessel
