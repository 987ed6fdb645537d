#pragma once

#include "app/settings/UserAppSettings.h"

namespace tessel {

class BaseOfRewardResponse;
class SendEmojiResponse;
class SetAvatarRequest;
class UserVariableUpdateViewModel;

/// Reports to analytics the few events that no screen owns. Everything happens in its listeners.
class AnalyticHelper : public Tracked {
public:
    AnalyticHelper();

private:
    void OnAddNewReward(const BaseOfRewardResponse& reward);
    void OnUserVariableUpdate(const UserVariableUpdateViewModel& update);
    void OnUpdateAvatar(const SetAvatarRequest& request);
    void OnSendEmoji(const SendEmojiResponse& emoji);
    void OnStartingNewGame();
    void OnVoiceChatSetting(USER_APP_SETTINGS setting, bool state, const QString& place);
    void OnUserLoggedInVoice();

    qint64 currentChip = 0;
    /// Whose chips `currentChip` counts; empty until the first update.
    QString userName;
};

}  // namespace tessel
