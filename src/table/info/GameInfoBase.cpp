#include "table/info/GameInfoBase.h"

#include "app/GameManager.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/screen/GameHUD.h"

namespace tessel {
namespace {

constexpr float secondsBetweenTips = 3;

}  // namespace

void GameInfoBase::OnCreated() {
    for (int line = 0; line < tipButtons.size(); ++line) {
        tipButtons[line]->OnClick.AddListener(this, [this, line] { ShowTooltip(line); });
    }
}

void GameInfoBase::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(GameManager::GameHud()->OnGameStateUpdate, this, &GameInfoBase::OnGameStateUpdate);
    listening.Add(GamePlayControl::onGameTypeChanged(), this, &GameInfoBase::UpdateDetails);
    listening.Add(hub.OnRoomVariablesUpdate, this, &GameInfoBase::UpdateDetails);
    listening.Add(hub.OnTeamConfigReceived, this, &GameInfoBase::UpdateCupIcon);
    UpdateCupIcon();
}

void GameInfoBase::OnGameStateUpdate(GAME_STATES screenState) {
    UpdateDetails();
    explaining.Stop();

    // A table on the device has no prize to explain.
    const bool isOnline = GameManager::GameStatus() == GAME_STATUSES::ONLINE;
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (screenState == GAME_STATES::IN_GAME && isOnline && tooltip && game && !game->IsSpectator()) {
        explaining = StartCoroutine(ExplainTable());
    }
}

Routine GameInfoBase::ExplainTable() {
    ShowTooltip(REWARD_TIP);
    co_await WaitSeconds(tooltip->showTooltipTime + secondsBetweenTips);
    ShowTooltip(TARGET_TIP);
}

void GameInfoBase::UpdateDetails() {
    const RoomParser room = RoomParser::MyCurrentRoomParser();
    roomReward->SetRewardAmount(room.RoomReward());
    potReward->SetRewardAmount(room.PotReward());
    UpdateCupIcon();

    const bool isBlurred = room.BlurredJackpot() && GameManager::GameHud()->CurrentGameStatus() != GAME_STATES::IN_GAME;
    Scene::SetActive(jackpotBlur, isBlurred);
    potReward->rewardText->SetActive(!isBlurred);

    if (tooltip && GamePlayControl::CurrentGame()) tooltip->UpdateDetails();
}

int GameInfoBase::TeamCupShare() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    const int cups = RoomParser::MyCurrentRoomParser().TeamCupAmount();
    return game && game->IsPaired() ? cups / 2 : cups;
}

void GameInfoBase::UpdateCupIcon() {
    const auto account = GameManager::Account();
    if (teamEventItem) teamEventItem->Setup(TeamCupShare(), account ? account->TeamConfig().cupAsset : "", "Icon");
    SetHasCupReward(RoomParser::MyCurrentRoomParser().TeamCupAmount() > 0);
}

void GameInfoBase::ShowTooltip(int line) {
    if (line == REWARD_TIP && tooltip) tooltip->ShowRewardTip();
    if (line == TARGET_TIP && tooltip) tooltip->ShowPotTip();
    if (line == CUP_TIP && teamEventItem) teamEventItem->tooltip->Show();
}

void GameHudOkey101Info::ShowTooltip(int line) {
    if (tooltip && line != CUP_TIP) {
        tooltip->tooltip->QQuickItem::setPosition(line == REWARD_TIP ? rewardTooltipPos : potTooltipPos);
    }
    GameInfoBase::ShowTooltip(line);
}

}  // namespace tessel
