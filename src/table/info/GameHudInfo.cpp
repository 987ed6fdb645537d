#include "table/info/GameHudInfo.h"

#include "app/GameManager.h"
#include "net/RoomParser.h"
#include "platform/system/Error.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/screen/GameHUD.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel {
namespace {

const char* PotTargetKey(MAIN_GAME_TYPES family) {
    switch (family) {
        case MAIN_GAME_TYPES::BATAK: return "TARGET_POT_SCORE";
        case MAIN_GAME_TYPES::PISTI: return "TARGET_POT_SCORE_PISTI";
        case MAIN_GAME_TYPES::OKEY: return "TARGET_POT_SCORE_OKEY";
    }
    throw Error("The game's family is out of range");
}

}  // namespace

void GameInfo::UpdateDetails() {
    GameInfoBase::UpdateDetails();
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!game) return;

    // Online the configuration reads the room; offline it knows the target that the player chose.
    const ITurnBasedGameConfig& config = game->Config();
    SetRoomType(EnumName(config.RoomType()));
    const bool byRounds = config.GameFinishType() == GAME_FINISH_TYPE::ROUND;
    if (byRounds) {
        targetGameScore->SetKeyAndParams("TARGET_GAME_ROUND", {config.RoundCount()});
    } else {
        targetGameScore->SetKeyAndParams("TARGET_GAME_SCORE", {config.FinishMax()});
    }
    // Before a game on the device is chosen its target is still 0, which is no goal to offer: the line stays out.
    targetGameScore->SetActive(byRounds || config.FinishMax() > 0);
    targetPotScore->SetKeyAndParams(PotTargetKey(game->MainGameType()),
                                    {RoomParser::MyCurrentRoomParser().JackpotWinTrickCount()});

    const UICommonSprites& sprites = *GameManager::UiCommonSprites();
    targetPotImage->SetSprite(sprites.GetJackpotIcon(game->MainGameType()));
    for (Picture* icon : gameTypeIcons) icon->SetSprite(sprites.GetGameTypeIcon(game->GameMode()));
    for (LocalizationText* name : gameTypeLocTexts)
        name->SetProperties(QString("GAME_TYPE_%1").arg(int(game->GameMode())));
}

void GameHudInfo::OnActivated() {
    GameInfo::OnActivated();
    listening.Add(rotatorFirstLine->OnChange, this, &GameHudInfo::HideTooltip);
    listening.Add(rotatorSecondLine->OnChange, this, &GameHudInfo::HideTooltip);
}

void GameHudInfo::UpdateDetails() {
    GameInfo::UpdateDetails();
    PlacePotLine(GameManager::GameHud()->CurrentGameStatus());
}

void GameHudInfo::PlacePotLine(GAME_STATES screenState) {
    const bool isWaiting = screenState == GAME_STATES::START;
    InfoRotator* home = isWaiting ? rotatorSecondLine : rotatorFirstLine;
    (isWaiting ? rotatorFirstLine : rotatorSecondLine)->RemoveItem(jackpotRotatorItem);
    if (RoomParser::MyCurrentRoomParser().PotReward() > 0) {
        home->AddItem(jackpotRotatorItem);
        return;
    }
    // A table without a pot offers none as a goal: the line leaves both rotators until a pot is set.
    home->RemoveItem(jackpotRotatorItem);
    if (QQuickItem* line = jackpotRotatorItem->Item()) line->setParentItem(nullptr);
}

void GameHudInfo::OnGameStateUpdate(GAME_STATES screenState) {
    // The base has redrawn the details, which put the pot on the line of this state.
    GameInfo::OnGameStateUpdate(screenState);

    const bool isWaiting = screenState == GAME_STATES::START;
    Scene::SetActive(scoresGO, !isWaiting && GameManager::GameStatus() != GAME_STATUSES::OFFLINE);
    Scene::SetActive(bottomSide, screenState != GAME_STATES::FINISH);

    // The pot has changed lines in both of these states.
    if (screenState == GAME_STATES::FINISH) return;
    rotatorFirstLine->StartRotate(true);
    rotatorSecondLine->StartRotate(true);
}

const QQuickItem* GameHudInfo::Explained(int line) const {
    return line == CUP_TIP ? GameInfo::Explained(line) : this;
}

void GameHudInfo::HideTooltip() {
    if (tooltip) tooltip->tooltip->Hide();
}

}  // namespace tessel
