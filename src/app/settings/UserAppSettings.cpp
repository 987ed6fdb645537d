/*
 * Keeps the user's switches in memory and writes each change through to the device. A change may
 * also go to the server and to the listeners, as the caller chooses. Names of settings that the
 * server has not heard of are stored as one comma-separated string, which SendToServer updates and
 * OverrideSettings consults before it takes the server's values.
 */
#include "app/settings/UserAppSettings.h"

#include "app/utils/PlayerPrefsUtils.h"
#include "net/SFSUtils.h"
#include "platform/system/PerRun.h"
#include "protocol/account/AccountMessages.h"

namespace tessel {
namespace {

constexpr char unsentKey[] = "unsentUserSettings";

QStringList UnsentNames() {
    // Skipping empty parts makes an empty string an empty list; otherwise it would hold one empty
    // name.
    return Preferences::GetString(unsentKey).split(',', Qt::SkipEmptyParts);
}

}  // namespace

UserAppSettings::UserAppSettings() {
    for (const USER_APP_SETTINGS setting : ALL_USER_SETTINGS) {
        // The map is still empty here, so each value passes the check for equality and is stored,
        // defaults included.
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
    // The contains check comes first because operator[] would insert a missing setting as false.
    if (userSettings.contains(setting) && userSettings[setting] == status) return;
    // Stored before the request and the event, so that a listener that reads the setting back gets
    // the new value.
    userSettings[setting] = status;
    PlayerPrefsUtils::SetBool(EnumName(setting), status);
    if (sendToServer) SendToServer({setting}, {status});
    if (fireListener) OnChange(setting).Execute(setting, status, place);
}

void UserAppSettings::SetAppSettings(USER_APP_SETTINGS setting, bool status, bool sendToServer, const QString& place) {
    SetAppSettings(setting, status, sendToServer, true, place);
}

void UserAppSettings::OverrideSettings(const sfs::SFSObject& sfsObject) {
    // The list is gathered before sending, since a successful send clears the marks. The second
    // loop could not tell these settings by IsUnsent any more, and would overwrite them with the
    // server's older values.
    std::vector<USER_APP_SETTINGS> unsent;
    std::vector<bool> values;
    for (const USER_APP_SETTINGS setting : ALL_USER_SETTINGS) {
        if (!IsUnsent(setting)) continue;
        unsent.push_back(setting);
        values.push_back(GetAppSettings(setting));
    }
    if (!unsent.empty()) SendToServer(unsent, values);

    for (const USER_APP_SETTINGS setting : ALL_USER_SETTINGS) {
        if (std::ranges::find(unsent, setting) != unsent.end()) continue;
        SetAppSettings(setting, ReadOr(sfsObject, EnumName(setting), GetDefault(setting)), false, false, "none");
    }
}

bool UserAppSettings::IsUnsent(USER_APP_SETTINGS setting) const {
    return UnsentNames().contains(EnumName(setting));
}

void UserAppSettings::SetUnsent(USER_APP_SETTINGS setting, bool isUnsent) {
    // Spares a write to the preferences when the mark already stands as wanted, and keeps a name
    // from being listed twice.
    if (IsUnsent(setting) == isUnsent) return;
    QStringList names = UnsentNames();
    if (isUnsent) {
        names.append(EnumName(setting));
    } else {
        names.removeAll(EnumName(setting));
    }
    if (names.isEmpty()) return Preferences::DeleteKey(unsentKey);
    Preferences::SetString(unsentKey, names.join(','));
}

// Both lists must have the same order and length, as a value belongs to the name at its index.
void UserAppSettings::SendToServer(const std::vector<USER_APP_SETTINGS>& settings, const std::vector<bool>& values) {
    QStringList names;
    for (const USER_APP_SETTINGS setting : settings) names.append(EnumName(setting));
    const bool isSent = SetUserSettingsRequest(names, values).Send();
    // The marks follow the result for the whole batch: if showChat and voiceChat fail to go out
    // together, both are marked and the next OverrideSettings sends them again.
    for (const USER_APP_SETTINGS setting : settings) SetUnsent(setting, !isSent);
}

}  // namespace tessel
