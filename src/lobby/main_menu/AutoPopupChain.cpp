/*
 * Picks the single pop-up that opens next. ShowNext walks the configured entries in their list
 * order, checks the limits, then lets the registered rule try, and stops at the first one that
 * shows. Two tallies drive the limits, one for the visit and one for the session, and CountAsShown
 * writes both together.
 */
#include "lobby/main_menu/AutoPopupChain.h"

#include "app/GameManager.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel::lobby {

namespace {

/// These may come more than once in a visit.
const QList<AUTO_LB> multipleShow{AUTO_LB::CHALLENGE};

/// The server's list of automatic pop-ups, which keeps their last showings on the device.
AutoLbConfig& AutoLbConf() {
    return Require(GameManager::OnlineGameSettings(), "The game settings")->AppConfigs().AutoLbConfig();
}

}  // namespace

bool AutoPopupChain::ShowNext() {
    const QString& signedIn = GameManager::Account()->DbIdAsString();
    // The exchange yields the previous id, so a change of account empties the session counts but
    // leaves the visit's list alone.
    if (std::exchange(userId, signedIn) != signedIn) showCounts.clear();

    AutoLbConfig& config = AutoLbConf();
    for (AutoPopupArgs& entry : config.PopupList()) {
        // The limits are checked first because TryToShow may already open the pop-up.
        if (!IsAllowed(entry) || !TryToShow(entry.AutoLb())) continue;
        CountAsShown(entry.AutoLb());
        entry.IsShown();
        config.SaveAutoLBTimerState();
        return true;
    }
    return false;
}

void AutoPopupChain::CountAsShown(AUTO_LB kind) {
    showCounts.Set(kind, showCounts[kind] + 1);
    autoPopupShowOnEnable.append(kind);
}

bool AutoPopupChain::IsAllowed(const AutoPopupArgs& entry) const {
    const AUTO_LB kind = entry.AutoLb();
    if (autoPopupShowOnEnable.contains(kind) && !multipleShow.contains(kind)) return false;
    // The size covers all kinds: with a limit of 2, the entry is refused once two pop-ups have
    // been counted in this visit.
    if (autoPopupShowOnEnable.size() >= entry.MaxShowCountOnSameTime()) return false;
    return showCounts[kind] < entry.MaxShowCountOnSession() && entry.GetTimeLeftForGap() >= 0;
}

bool AutoPopupChain::TryToShow(AUTO_LB kind) const {
    const auto rule = rules.find(kind);
    if (rule == rules.end()) return false;
    bool isShown = false;
    Log::Guard([&] {
        // Set before the opener runs, so a failing opener still returns true and uses up a
        // showing.
        isShown = rule->second.isDue();
        if (isShown && rule->second.show) rule->second.show();
    });
    return isShown;
}

}  // namespace tessel::lobby
