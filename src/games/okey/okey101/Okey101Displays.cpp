// How an OkeyGame101 keeps the screen in step with the turn and the rack.
#include "games/okey/okey101/OkeyGame101.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "protocol/okey/OkeyMessages.h"
#include "table/screen/GameHUD.h"

namespace tessel::okey {
namespace {

constexpr int okeyPenalty = 101;

}  // namespace

// The MELD highlight set here is what CellController::ShowHighlight later asks for, so a tile not
// marked by this pass gets no slots marked when it is dragged. The areas are also told whether the
// tile is the last in the hand.
void OkeyGame101::UpdateTileHighlightsOfBoard() {
    const CardActors hand = dealCards->Items();
    for (CardActor* tile : hand) {
        const bool fits = Areas().IsMeldableCardActor(tile, hand.size() == 1) || Areas().IsReplacableCardActor(tile);
        tile->SetHighlight(fits ? CardActor::HIGHLIHTS::MELD : CardActor::HIGHLIHTS::DEFAULT);
    }
}

void OkeyGame101::UpdateHighlight(CardActor* card) {
    OkeyGame::UpdateHighlight(card);
    // Null stands for no held tile: the base class still hears of it, but no slots are marked.
    if (!card) return;
    // The meld button never spends an okey, but the player may.
    const bool mayPlaceOkey = IsMeldingBaseAvailable() && Tile::IsOkey(card->Id(), SpecialId());
    if (mayPlaceOkey || IsMeldingStateAvailable()) Areas().ShowHighLightOnSlots(card);
}

// The rack's score

void OkeyGame101::OnMyDeckSeriesChanged() {
    // The scores come first, because the panel shows the fields that this call fills. The buttons
    // are refreshed only in my own turn.
    CalculateMyHandScore();
    UpdateBoardScorePanelScore();
    if (IsMyTurn()) UpdateRightPanel();
}

void OkeyGame101::CalculateMyHandScore() {
    const TileGroups groups = elements->boardSlotController->CardIdsBySlotGroup(CardActor::CARD_BACK);
    const HandScore score = Tile::GetHandScore(groups, SpecialId());
    myRunSetGroupScore = score.myGroupScore;
    myPairScore = score.myPairScore;
    unorderedTileCount = score.unorderedTileCount;
}

// An okey costs okeyPenalty and any other tile its number, so tiles numbered 5 and 12 with an okey
// make 5 + 12 + 101 = 118.
int OkeyGame101::RackPenalty() const {
    int penalty = 0;
    for (const int id : elements->boardSlotController->SelectedCardsIDs()) {
        penalty += Tile::IsOkey(id, SpecialId()) ? okeyPenalty : Tile::GetTileNumber(id, SpecialId());
    }
    return penalty;
}

void OkeyGame101::UpdateBoardScorePanel(bool status) {
    elements->okey101ScorePanel->SetActive(status && !IsSpectator());
}

void OkeyGame101::UpdateBoardScorePanelScore() {
    // While MyCellType is None the penalty is shown as 0 and the rack is not added up.
    const int penalty = MyCellType() == CellType::None ? 0 : RackPenalty();
    elements->okey101ScorePanel->SetBoardGroupsScore(myRunSetGroupScore, runSetGroupBorder, myPairScore,
                                                     pairGroupBorder, MyCellType(), penalty);
}

// The layout of my turn

float OkeyGame101::ChangeSeconds(bool isImmediately) const {
    return isImmediately ? 0 : elements->turnChangeAnimTime;
}

void OkeyGame101::OnMyTurnUIUpdate(bool status, bool isImmediately, bool forceToStatus) {
    // A spectator has no turn, so the table keeps the layout of the others' turns.
    if (IsSpectator()) status = false;
    const float seconds = ChangeSeconds(isImmediately);
    Okey101ExpandPanel& expand = *elements->okey101ExpandPanel;
    // The stored wish for the expanded view holds through the others' turns unless the caller
    // forces the status.
    const bool staysExpanded = expand.PlayerPrefExpadMode() && !forceToStatus && !IsSpectator();

    GameHud()->UpdateTopPanelStatus(!status);
    UpdateRightPanel(status, isImmediately);
    for (PlayerActor* seat : players) {
        const bool makesRoom = IsMe(seat->PlayerId()) && staysExpanded;
        // All seats are hidden in my turn. In the others' turns they come back, except my own
        // while the expanded view stays on and needs its room.
        seat->PlayerCanvasStatus(!status && !makesRoom, seconds);
    }
    expand.SetStatus(!IsSpectator() && !status);
    // With the expanded view on, the others' turns keep the groups in the layout of mine.
    if (status || !expand.PlayerPrefExpadMode()) {
        expand.UpdateUI(status);
        Areas().CellPanelStatus(status, seconds);
    }
    for (const auto& pile : throwDecks) {
        pile->SetState(status ? ThrowDeck::STATE::MyTurn : ThrowDeck::STATE::Default, seconds);
    }
}

// Without isActive only the buttons are refreshed, as after a change in the rack. With it, the
// panel is also shown or hidden, together with the seat it covers. A spectator looks from seat 1.
void OkeyGame101::UpdateRightPanel(std::optional<bool> isActive, bool isImmediately) {
    Okey101RightPanel& panel = *elements->okey101RightPanel;
    if (isActive) {
        const int mySeat = IsSpectator() ? 1 : Config().MyPlayerId();
        // The buttons stand where that seat does.
        if (PlayerActor* next = GetNextPlayer(mySeat))
            next->PlayerCanvasStatus(!*isActive, ChangeSeconds(isImmediately));
        panel.SetTimedSeat(GetPlayerByPlayerId(mySeat));
        panel.UpdateAnimStatus(*isActive, ChangeSeconds(isImmediately));
        // A panel that is going away needs no new button states.
        if (!*isActive) return;
    }
    panel.UpdateButtons({
        .pairOpenHand = IsPairHandOpenAvailable(),
        .runSetOpenHand = IsRunSetHandOpenAvailable(),
        .meld = IsMeldingStateAvailable() && OkeyAvailableMoves()->canMeld,
        .moveBack = IsMoveAllowed(OkeyGameMoves::GIVE_BACK) || IsMoveAllowed(OkeyGameMoves::COLLECT_CARD),
        .pairOpenHandHighlight = IsPairHandOpenHighlighted(),
        .runSetOpenhandHighlight = IsRunSetHandOpenHighlighted(),
    });
}

// Flips the current view and stores the result, which OnMyTurnUIUpdate reads at later turn
// changes. For a spectator the outcome is always the unexpanded view.
void OkeyGame101::OnExpandUIUpdate(bool isImmediately) {
    Okey101ExpandPanel& expand = *elements->okey101ExpandPanel;
    const bool isExpanded = !IsSpectator() && !expand.CurrentCellExpandMode();
    expand.SetPlayerPrefExpadMode(isExpanded);
    expand.UpdateUI(isExpanded);
    // My own seat gives up its place to the expanded groups, and there may be no actor for it.
    if (PlayerActor* seat = GetPlayerByPlayerId(Config().MyPlayerId())) {
        seat->PlayerCanvasStatus(!isExpanded, ChangeSeconds(isImmediately));
    }
    Areas().CellPanelStatus(isExpanded, ChangeSeconds(isImmediately));
}

void OkeyGame101::ShowOpenHandAnimation(const PlayerActor& openHandPlayer) {
    // Each player's opening is shown once. The id is noted before the animation starts, so a
    // repeated call for the same player returns here.
    if (openHandAnimShowedPlayerIds.contains(openHandPlayer.PlayerId())) return;
    openHandAnimShowedPlayerIds.append(openHandPlayer.PlayerId());

    const PlayerActorOkeySubModule& opening = *openHandPlayer.okeySubModule;
    elements->openHandAnimPanel->SetActive(true);
    elements->openHandAnimPanel->PlayAnimation(openHandPlayer.PlayerName(),
                                               QString::number(opening.OpenedHandPoint101()),
                                               openHandPlayer.Photo()->AssetUrl(), opening.IsGoingPair());
}

}  // namespace tessel::okey
