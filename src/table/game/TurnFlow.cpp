// How a TurnBasedGame runs a hand: the deal, whose turn it is, my move and everyone's played cards.
#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/logging/Logger.h"
#include "app/logging/RemoteLogger.h"
#include "app/settings/UserAppSettings.h"
#include "app/toasts/InGameNotification.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/system/Log.h"
#include "protocol/table/CardLists.h"
#include "protocol/table/TurnMessages.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/input/GameInputControl.h"
#include "table/seats/PlayerActor.h"

namespace tessel {
namespace {

// The pause, in seconds, before the only possible card is played unasked. Until it ends,
// DisablePlayableOptions or a lost connection can still stop the play.
constexpr double autoPlaySeconds = 0.75;

QString ParentName(const CardActor* card) {
    return card->parentItem() ? card->parentItem()->objectName() : QString();
}

}  // namespace

// The cards must be in the hand before `Deal` runs. AddCardsOnDeal puts them there off screen, and
// the dealer then brings them into view. `CanPlay` is set for the whole hand, so cards that were
// already in it get the same value.
void TurnBasedGame::OnDealCards(const BaseOfDealCardsViewModel& e) {
    RemoteLogger::LogGame("OnSyncGameState. OnDealCards: " + CardLists::Join(e.cards), SPECIAL_LOG_NUMBERS::GAME_FLOW);
    SetDealer(cardDealerPlayer);
    AddCardsOnDeal(e.cards, *dealCards);
    for (CardActor* card : dealCards->Items()) card->CanPlay = CanPlayOnDealCards();
    cardDealer->Deal(DealPosition(), false);
}

void TurnBasedGame::AddCardsOnDeal(const std::vector<int>& cardIds, Deck& deck) {
    for (const int id : cardIds) {
        CardActor* card = GetCard(id, DealPosition(), DealStartRotation());
        card->SetIsOnScreen(false);
        deck.Add(card, false);
    }
}

// A message about a move can arrive while the deal is still running. OnAvailableMoves and
// OnPlayCard call this first, so that neither works on a half-dealt hand. Once the dealer is ready
// it does nothing.
void TurnBasedGame::CompleteDealingCards() {
    if (!cardDealer->IsDealCardReady()) cardDealer->Deal(DealPosition(), true);
}

// The moves are stored and the current seat is set before autoplay is considered, because PlayCard
// refuses to act without both.
void TurnBasedGame::OnAvailableMoves(const AvailableMovesPtr& e) {
    RemoteLogger::LogGame("OnAvailableMoves", SPECIAL_LOG_NUMBERS::DEAL_POSITION_NULL);
    CompleteDealingCards();
    currentAvailableMoves = e;
    const int countdown = GetPlayableTime(e->countDown);
    // The countdown is in milliseconds and the clock in seconds. With 6500 ms left at clock time
    // 100, a move may be sent until 106.5. SendAndDisablePlayables checks against this.
    lastPlayableTime = Clock::RealSeconds() + countdown / 1000.0;
    SetCurrentPlayerId(e->currentPlayerId, countdown, e->countDown, 0);

    const UserAppSettings& settings = GameManager::UserAppSettings();
    // AutoPlayId gives no value when there is more than one choice, and RunAutoPlay then does
    // nothing.
    if (IsMoveAllowed(TurnBasedGameMoves::PLAY_CARD) && settings.SingleCardAutoplay()) RunAutoPlay(AutoPlayId());
    if (!IsMyTurn()) return;
    AudioManager::Play(SOUNDS::MY_TURN);
    if (settings.Vibration()) Device::Vibrate();
}

// Only tells whose turn it is and starts that seat's timer. The open moves and the deadline for
// sending stay as OnAvailableMoves left them.
void TurnBasedGame::OnTurnStart(const TurnStartViewModel& e) {
    SetCurrentPlayerId(e.playerId, GetPlayableTime(e.countDown), e.countDown, 0);
}

// The server keeps the seat and sends the time that is left on the rejoin, so no clock may run down meanwhile.
void TurnBasedGame::OnConnectionLost() {
    StopPlayerTimers();
    // Otherwise the pause could run out and play a card while the table is offline.
    autoPlay.Stop();
}

// With a countdown of 20000 and 6000 left from a rejoin, this gives 6000; with 0 left it gives the
// full 20000. The rejoin's value holds until DisablePlayableOptions sets it to zero.
int TurnBasedGame::GetPlayableTime(int countdown) const {
    return availableRemainingTimeForSync > 0 ? availableRemainingTimeForSync : countdown;
}

// Tests the remaining time, not the total, so that both getters switch between rejoin and normal
// values together.
int TurnBasedGame::GetTotalTimeOfPlayable(int countdown) const {
    return availableRemainingTimeForSync > 0 ? availableTotalTimeForSync : countdown;
}

// The id is kept even when no seat has it; CurrentPlayer is then null and PlayCard returns false.
// Without a countdown, or when the config uses no timer, only the id changes and a running timer
// is left alone.
void TurnBasedGame::SetCurrentPlayerId(int nextPlayerId, int countdownTime, int totalTime, int delayTime) {
    PlayerActor* seat = GetPlayerByPlayerId(nextPlayerId);
    const QString line("Set current player to %1. Do we have; %2. Config; %3");
    RemoteLogger::LogGame(line.arg(nextPlayerId).arg(seat != nullptr).arg(config != nullptr),
                          SPECIAL_LOG_NUMBERS::SET_CURRENT_PLAYER);
    currentPlayerId = nextPlayerId;
    if (countdownTime <= 0 || !Config().UseTimer()) return;
    StopPlayerTimers();
    if (seat) seat->StartTime(countdownTime, totalTime, delayTime);
}

void TurnBasedGame::RunAutoPlay(std::optional<int> id) {
    // In the tutorial no card is played unasked.
    if (!id || GameManager::GameStatus() == GAME_STATUSES::TUTORIAL) return;
    GamePlayControl()->gameCoroutines->StartCoroutine(AutoPlay(*id), autoPlay);
}

Routine TurnBasedGame::AutoPlay(int cardId) {
    co_await WaitSeconds(autoPlaySeconds);
    InGameNotification::AddWithLocalizationUnique("SETTINGS_ADVANCED.SINGLECARD_AUTOPLAY_MSG",
                                                  SOUNDS::NOTIFICATION_BAR);
    // PlayCard leads to DisablePlayableOptions, which stops `autoPlay`. The handle is emptied
    // first, so that this routine does not stop itself while it is still running.
    autoPlay = {};
    PlayCard(cardId);
}

bool TurnBasedGame::PlayCard(int cardId) {
    if (!currentAvailableMoves || !CurrentPlayer()) return false;
    CardActor* card = GetCard(cardId);
    card->UsedPlayerId = currentPlayerId;
    // The card leaves at once; waiting for the server's echo would feel slow.
    SortGroundCardsOnPlay(card);
    // The temporary request lives until the end of this statement, so the reference stays valid
    // for the whole call.
    SendAndDisablePlayables(*PlayRequest(cardId), false, true);
    return true;
}

void TurnBasedGame::SendAndDisablePlayables(BaseRequestByGameStatus& req, bool withoutCardSelectionPopover,
                                            bool disablePlayable) {
    const double now = Clock::RealSeconds();
    // With a deadline of 106.5, a move at 106.6 is logged and not sent. The playables are still
    // disabled below if the caller asked for it.
    if (Config().CheckLastPlayableTime() && now > lastPlayableTime) {
        const QString warning("Send rejectedlastPlayableTime : %1 , Time.realtimeSinceStartup : %2");
        Log::Warning(warning.arg(lastPlayableTime).arg(now));
    } else if (currentAvailableMoves) {
        // The index is read before DisablePlayableOptions drops the moves; after that there would
        // be nothing to read it from.
        req.SetMovementIndex(currentAvailableMoves->movementIndex);
        req.Send();
    }
    if (disablePlayable) DisablePlayableOptions(withoutCardSelectionPopover);
}

void TurnBasedGame::DisablePlayableOptions(bool) {
    currentAvailableMoves = nullptr;
    // A card played by hand must not be followed by the automatic one.
    autoPlay.Stop();
    UpdateCardsToDisable(PlayableCards());
    if (ResetInputWithRequests() && GameInputControl()) GameInputControl()->ResetClick(true);
    // The time that a rejoin brought serves one move only.
    availableRemainingTimeForSync = availableTotalTimeForSync = 0;
}

void TurnBasedGame::UpdateCardsToDisable(const CardActors& cards) {
    for (CardActor* card : cards) {
        card->CanPlay = false;
        card->SetHighlight(CardActor::HIGHLIHTS::DEFAULT);
    }
}

void TurnBasedGame::OnPlayCard(const BaseOfPlayCardViewModel& e) {
    Logger::LogInfo(QString("OnPlayCard: %1/%2").arg(e.currentPlayerId).arg(e.cardId), LOG_TAGS::GAME);
    CompleteDealingCards();
    // Closes my move also when the server's message comes without a request from me, so that a
    // pending autoplay cannot add a second card.
    if (IsMyTurn()) DisablePlayableOptions(false);

    const PlayerActor* seat = SeatNamedBy("playcard", e.currentPlayerId);
    // A card that is not in use yet, such as one from another player's hidden hand, comes from the
    // pool and starts at that seat's play position.
    CardActor* card = GetCard(e.cardId, seat ? seat->PlayCardPlacement()->Position() : QVector2D());
    card->UsedPlayerId = e.currentPlayerId;
    MendPlayedCard(card);

    // Whether the card is mine is decided by whether my hand held it, not by the seat in the
    // message. It leaves the hand before it joins the ground, so it is not in both decks.
    const bool isMyCard = dealCards->Remove(card);
    if (isMyCard) dealCards->Sort(false);
    AddGroundCards(card, e.currentPlayerId);
    SortGroundCardsOnPlay(card);
    if (card->parentItem() != CardsDefaultParent()) {
        Log::Error(QString("Wrong parent: %1 / %2").arg(card->Id()).arg(ParentName(card)));
    }

    StopPlayerTimers();
    OnPlayCard(card, e, isMyCard);
    AudioManager::Play(PlaySound());
}

// Repairs the card's state before it moves to the ground: parent, then visibility, then activity.
// A wrong parent or an inactive card is also logged as an error; a card that is merely off screen
// is expected, since dealt cards start that way.
void TurnBasedGame::MendPlayedCard(CardActor* card) const {
    if (card->parentItem() != CardsDefaultParent()) {
        const QString hand = CardLists::Join(CardActorUtils::Ids(dealCards->Items()));
        Logger::LogInfo(QString("Played: %1 Parent: %2 DealCards: %3").arg(card->Id()).arg(ParentName(card), hand),
                        LOG_TAGS::GAME);
        Log::Error("PlayedCard parent is not default");
        card->SetParent(CardsDefaultParent(), true);
    }
    if (IsMyTurn() && MainGameType() == MAIN_GAME_TYPES::BATAK) MendVisibleBack(card);
    if (!card->IsOnScreen()) card->SetIsOnScreen(true);
    if (!card->IsActiveSelf()) {
        Log::Error("PlayedCard is not active");
        card->SetActive(true);
    }
}

void TurnBasedGame::MendVisibleBack(CardActor* card) const {
    // `std::remainder` brings the angle into -180 to 180, so 350 becomes -10 and counts as facing
    // front, while 180 stays 180 and does not.
    const float yRot = std::remainder(Scene::WorldRotation(card).y(), 360.f);
    const int filterAlpha = card->FilterColor().alpha();
    if (std::abs(yRot) <= 30 && !card->HideId() && filterAlpha <= 5) return;

    const QString line("Hide: %1 CardBack: %2 yRot: %3 ColorA: %4 Card: %5");
    Logger::LogInfo(line.arg(card->HideId()).arg(card->IsCardSeenBack()).arg(yRot).arg(filterAlpha).arg(card->Id()),
                    LOG_TAGS::GAME);
    Log::Error("The back of the card is visible!");
    card->SetHideId(false);
}

void TurnBasedGame::AddGroundCards(CardActor* card, int playerId) {
    if (groundCards) groundCards->Add(card, playerId, false);
}

// PlayCard calls this before the card is in `groundCards`, which happens only in OnPlayCard, so
// the card is passed along explicitly.
void TurnBasedGame::SortGroundCardsOnPlay(CardActor* card) {
    if (groundCards) groundCards->Sort({}, {card}, false);
}

void TurnBasedGame::SortGroundCards(bool isImmediately) {
    if (groundCards) groundCards->Sort(isImmediately);
}

}  // namespace tessel
