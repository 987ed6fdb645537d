/*
 * Fills the tournament's line at the table from the player's entry, the current room and the
 * configuration. The values are read once per activation, the base class first, and nothing here
 * listens for later changes.
 */
#include "lobby/knockout/KnockoutGameTableHUD.h"

#include "app/GameManager.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/account/KnockOutUserVariables.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/KnockoutConfigViewModel.h"

namespace tessel::lobby {

namespace {

// Null without an account or without an entry, so callers must check it. The pointer is borrowed
// from the account.
const KnockOutUserVariables* Entry() {
    const auto account = GameManager::Account();
    return account ? account->Knockout().get() : nullptr;
}

}  // namespace

void KnockoutGameTableHudBase::OnActivated() {
    const KnockOutUserVariables* entry = Entry();
    knockoutReward->SetRewardAmount(entry ? entry->RewardAmount() : 0);
    lives->SetParams({entry ? TextParam(QString::number(entry->HealthCount())) : TextParam("-")});
}

void KnockoutGameTableHUD::OnActivated() {
    KnockoutGameTableHudBase::OnActivated();
    const RoomParser room = MyRoom();
    const GAME_FINISH_TYPE finish = room.GameFinishType();
    // Games that finish by rounds show the round count, and the others show the room's finish
    // limit.
    const int target = finish == GAME_FINISH_TYPE::ROUND ? room.RoundCount() : room.FinishMax();
    gameTarget->SetKeyAndParams("TARGET_GAME_" + EnumName(finish) + "_KNOCKOUT", {target});

    const KnockOutUserVariables* entry = Entry();
    const auto settings = GameManager::OnlineGameSettings();
    if (entry && settings) {
        // The index counts from zero, so index 0 of 5 stages shows as 1 and 5.
        stageCount->SetParams(
            {QString::number(entry->KnockoutIndex() + 1), QString::number(settings->KnockoutConfig().StageCount())});
    } else {
        stageCount->SetParams({"-", "-"});
    }
}

}  // namespace tessel::lobby
