#include "table/info/GameInfoBase.h"

#include "app/GameManager.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "platform/scene/Scene.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/layouts/GameInspectorElements.h"
#include "table/screen/GameHUD.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel {
namespace {

constexpr float secondsBetweenTips = 3;
/// How far a tooltip's bubble stands from the point of its tail, as its template draws it.
constexpr double tailLength = 12;
/// The gap that a tip hanging below the panel keeps to the middle of the table.
constexpr double middleGap = 8;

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
    choicePanels.clear();
    for (QQuickItem* item : Scene::Subtree(GameManager::GameHud())) {
        if (!dynamic_cast<BaseOfPopover*>(item)) continue;
        if (QQuickItem* panel = Scene::FindByName(item, "ChoicePanel")) choicePanels.append(panel);
    }
    co_await ShowClearOfTheChoices(REWARD_TIP);
    co_await WaitSeconds(secondsBetweenTips);
    co_await ShowClearOfTheChoices(TARGET_TIP);
}

Routine GameInfoBase::ShowClearOfTheChoices(int line) {
    while (true) {
        line == REWARD_TIP ? tooltip->WordRewardTip() : tooltip->WordPotTip();
        Scene::ForceLayout(tooltip->tooltip);
        co_await WaitUntil([this] { return !CoversAnOpenChoice(); });
        ShowTooltip(line);
        // Until it has had its time, unless a choice opens under it: then it comes back when the choice is made.
        co_await WaitUntil([this] { return !tooltip->tooltip->IsOn() || CoversAnOpenChoice(); });
        if (!tooltip->tooltip->IsOn()) co_return;
        tooltip->tooltip->Hide();
    }
}

bool GameInfoBase::CoversAnOpenChoice() const {
    const QQuickItem* bubble = tooltip->tooltip->rect;
    if (!bubble) return false;
    const QRectF covered = Scene::CanvasBounds(bubble);
    return std::ranges::any_of(choicePanels, [&](const QPointer<QQuickItem>& panel) {
        return panel && Scene::IsActiveInScene(panel) && Scene::CanvasBounds(panel).intersects(covered);
    });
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
    shownLine = line;
    PlaceTooltip(line);
    GameInfoBase::ShowTooltip(line);
}

void GameHudOkey101Info::PlaceTooltip(int line) {
    if (!tooltip || line == CUP_TIP) return;
    const QPointF beside = line == REWARD_TIP ? rewardTooltipPos : potTooltipPos;
    tooltip->tooltip->QQuickItem::setPosition(isTipBelow ? belowTooltipPos : beside);
}

void GameHudOkey101Info::OnLateFrame() {
    const UITooltip* shown = tooltip && tooltip->tooltip->IsOn()  ? tooltip->tooltip
                             : cupsTooltip && cupsTooltip->IsOn() ? cupsTooltip
                                                                  : nullptr;
    if (!shown || !shown->rect) return;
    // A tip's size is known once its words are in: it hangs below the panel where the band down to the middle of the
    // table holds it, and otherwise stands beside the pot, above the middle.
    GamePlayControl* host = GameManager::GamePlayControl();
    const GameInspectorElements* table = host ? host->InspectorElements() : nullptr;
    bool isBelow = false;
    if (table && table->middleTop && table->middleTop->isVisible()) {
        // Canvas y runs upwards: a bound's bottom() is its upper edge.
        const QRectF bounds = Scene::CanvasBounds(this);
        const double unitsPerCanvasUnit = width() / std::max(1.0, bounds.width());
        const double sheetTop = bounds.bottom() - (belowTooltipPos.y() + tailLength) / unitsPerCanvasUnit;
        const double sheetBottom = sheetTop - shown->rect->height() / unitsPerCanvasUnit;
        isBelow = sheetBottom - middleGap > Scene::CanvasBounds(table->middleTop).bottom();
    }
    if (isBelow == isTipBelow) return;
    SetIsTipBelow(isBelow);
    PlaceTooltip(shownLine);
}

}  // namespace tessel
