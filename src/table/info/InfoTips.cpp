/*
 * Turns the current room's settings into two tips, one for the reward and one for the pot, and
 * shows either in the same bubble. UpdateDetails has to run first, because Word and Show only read
 * the stored keys and parameters. Show also raises the bubble's surroundings and subscribes to its
 * hide event, through which OnHide puts them back. The team event item works apart from this and
 * has its own tooltip.
 */
#include "table/info/InfoTips.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "net/RoomParser.h"
#include "platform/system/Error.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/account/KnockOutUserVariables.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/KnockoutConfigViewModel.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/info/GameFinishAndRewardController.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel {
namespace {

// The suffixes add up in a fixed order, so each combination is a localization key of its own: an
// OKEY game in OKEY_101 mode with OnlyGameWinnerTakeJackpot true gives
// POT_REWARD_TIP_OKEY_101_WIN_GAME.
QString PotTipKey(const TurnBasedGame& game) {
    QString key = "POT_REWARD_TIP";
    if (game.MainGameType() == MAIN_GAME_TYPES::OKEY) key += "_OKEY";
    if (game.GameMode() == GAME_TYPES::OKEY_101) key += "_101";
    return GameFinishAndRewardController::OnlyGameWinnerTakeJackpot() ? key + "_WIN_GAME" : key;
}

}  // namespace

void TooltipControlUnit::UpdateDetails() {
    if (!DescribeKnockout()) DescribePrizes();
}

// Leaves both tips untouched when it returns false, so that UpdateDetails can fall back to
// DescribePrizes.
bool TooltipControlUnit::DescribeKnockout() {
    const RoomParser room = RoomParser::MyCurrentRoomParser();
    const auto account = GameManager::Account();
    const auto settings = GameManager::OnlineGameSettings();
    if (room.RoomType() != ROOM_TYPE::KNOCKOUT || !account || !account->Knockout() || !settings) return false;

    const KnockOutUserVariables& run = *account->Knockout();
    // With 5 stages and an index of 2, the tip counts 3 left.
    const int stagesLeft = settings->KnockoutConfig().StageCount() - run.KnockoutIndex();
    rewardText = {"KNOCKOUT.HUD.REWARD_TIP", {stagesLeft, ProductStringUtils::ChipToString(run.RewardAmount())}};
    potText = room.GameFinishType() == GAME_FINISH_TYPE::ROUND
                  ? Tip{"KNOCKOUT.HUD.HEALTH_SCORE", {run.HealthCount()}}
                  : Tip{"KNOCKOUT.HUD.TARGET_TIP_SCORE", {room.FinishMax()}};
    return true;
}

void TooltipControlUnit::DescribePrizes() {
    const RoomParser room = RoomParser::MyCurrentRoomParser();
    potText = {PotTipKey(*Require(GamePlayControl::CurrentGame(), "The game")), {room.JackpotWinTrickCount()}};
    rewardText = room.GameFinishType() == GAME_FINISH_TYPE::ROUND ? Tip{"ROOM_REWARD_TIP_ROUND", {room.RoundCount()}}
                                                                  : Tip{"ROOM_REWARD_TIP_SCORE", {room.FinishMax()}};
}

void TooltipControlUnit::Word(const Tip& tip) {
    // A visible bubble keeps its words, so measuring one tip never changes the one on screen.
    if (!tooltip->IsOn()) tooltip->LocalizationTextSetKeyAndParams(tip.key, tip.parameters);
}

void TooltipControlUnit::Show(const Tip& tip) {
    tooltip->LocalizationTextSetKeyAndParams(tip.key, tip.parameters);
    // An open bubble only gets new words; going on would play the sound and add the OnHide
    // listener again.
    if (tooltip->IsOn()) return;

    AudioManager::Play(SOUNDS::TOOLTIP);
    for (UITooltip* other : otherTooltips) other->Hide();
    for (QQuickItem* filter : filters) Scene::SetActive(filter, true);
    for (QQuickItem* item : items) Scene::SetAsLastSibling(item);
    tooltip->OnHide.AddListener(this, &TooltipControlUnit::OnHide);
    tooltip->Show(showTooltipTime);
}

bool TooltipControlUnit::Closes(const QQuickItem* item) const {
    return std::ranges::any_of(otherTooltips, [item](const UITooltip* other) {
        // isAncestorOf is false for the item itself, hence the separate comparison.
        return other && (other == item || other->isAncestorOf(item));
    });
}

void TooltipControlUnit::OnHide() {
    for (QQuickItem* filter : filters) Scene::SetActive(filter, false);
    for (QQuickItem* item : items) Scene::SetSiblingIndex(item, 0);
    tooltip->OnHide.RemoveListeners(this);
}

void TeamEventRewardItem::Setup(int amount, const QString& iconUrl, const QString& iconName) {
    const auto account = GameManager::Account();
    SetActive(amount > 0 && account && account->TeamConfig().IsTeamEventsActive());
    // Past this point the account exists, as SetActive gets true only with one.
    if (!IsActiveSelf()) return;

    const QString cupName = account->TeamConfig().CupName();
    icon->SetIcon(iconUrl, iconName);
    text->SetParams({amount, cupName});
    tooltip->LocalizationTextSetKeyAndParams("TEAM_EVENTS.GAME_TABLE.CUP_INFO.TOOLTIP", {cupName});
    // The flag is set only while the item is active, so a Setup that hides it does not use up the
    // one automatic showing.
    if (!std::exchange(isEventRewardTooltipShown, true)) tooltip->Show();
}

}  // namespace tessel
