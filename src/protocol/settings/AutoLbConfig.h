#pragma once

#include "platform/sfs/SFSObject.h"

namespace tessel {

/// The pop-ups that the lobby may open by itself.
NAMED_ENUM(AUTO_LB, WELCOME = 0, LOYALTY = 1, FORTUNE_WHEEL = 2, KNOCKOUT_REWARD = 3, PUSH_DEEP_LINK = 5,
           FIREBASE_DEEP_LINK = 6, RATE_US = 7, SPECIAL_WHEEL = 10, LEVEL_UP = 11, MAINTENANCE_GIVEBACK = 13,
           INTERSTITIAL_AD = 14, NEWSFEED = 15, PROMOTION = 16, CHALLENGE = 17, ACCOUNT_LINKING = 18, INSTALL_APP = 20,
           TUTORIAL = 21, KNOCKOUT_ANIM = 22, LUCKY_CHEST = 23, VIDEO_SERIES = 24);

/// How often one automatic pop-up may show.
class AutoPopupArgs {
public:
    explicit AutoPopupArgs(const SFSObject& data);
    AutoPopupArgs(AUTO_LB autoLb, int maxShowCountOnSession, int maxShowCountOnSameTime, qint64 frequencyGapMS);

    AUTO_LB AutoLb() const { return autoLb; }
    int MaxShowCountOnSession() const { return maxShowCountOnSession; }
    /// It shows only while fewer pop-ups than this have shown on the same visit to the lobby.
    int MaxShowCountOnSameTime() const { return maxShowCountOnSameTime; }
    qint64 FrequencyGapMS() const { return frequencyGapMS; }
    qint64 LastShownTime() const { return lastShownTime; }
    void SetLastShownTime(qint64 value) { lastShownTime = value; }

    /// Notes that it has just been shown.
    void IsShown();
    /// Negative while it is too soon to show it again.
    double GetTimeLeftForGap() const;

private:
    AUTO_LB autoLb{};
    int maxShowCountOnSession = 0;
    int maxShowCountOnSameTime = 0;
    qint64 frequencyGapMS = 0;
    qint64 lastShownTime = 0;
};

/// The automatic pop-ups, in the order the lobby tries them. The times they were shown outlast restarts.
class AutoLbConfig {
public:
    /// The remote configuration's list, when there is one, replaces the server's.
    void LoadConfig(const SFSObject& appConfigs);
    void LoadAutoLBTimerState();
    void SaveAutoLBTimerState() const;

    const std::vector<AutoPopupArgs>& PopupList() const { return popupList; }
    std::vector<AutoPopupArgs>& PopupList() { return popupList; }

private:
    std::vector<AutoPopupArgs> popupList;
};

}  // namespace tessel
