#pragma once

#include "app/localization/LocalizationText.h"
#include "table/seats/PlayerActorOkeySubModule.h"
#include "table/seats/PlayerBase.h"
#include "table/seats/PlayerColor.h"
#include "table/seats/TeamItem.h"
#include "table/vocabulary/GameStates.h"
#include "ui/rotator/InfoRotator.h"
#include "ui/timers/BaseOfImageTimer.h"

namespace tessel {

/// One player's place at a table: the profile, the turn's timer, the round's counters, and the spots to which that
/// player's cards, gifts and rewards go. The node itself covers the photo.
class PlayerActor : public PlayerBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, nameText);
    SCENE_REF(Label, userBalanceText);
    SCENE_REF(LocalizationText, levelText);
    SCENE_REF(LocalizationText, winRate);
    SCENE_REF(InfoRotator, infoRotator);
    SCENE_REF(TeamItem, teamItem);
    SCENE_REF(Label, bidCountTextMesh);
    SCENE_REF(Label, bidTextOnProfile);
    SCENE_REF(Label, pistiCountText);
    SCENE_REF(Label, scoreText);
    SCENE_REF(Button, kickPlayerBtn);
    SCENE_REF(Button, openGiftBtn);
    /// Each has the clip "anTimer", and shows while it runs.
    SCENE_LIST(ClipAnimator, timerParentGOs);
    SCENE_VALUE(QString, offlinePhotoResourcePath);
    SCENE_VALUE(QString, searchingPhotoResourcePath);
    SCENE_REF(GamePlacement, playCardPlacement);
    SCENE_LIST(GamePlacement, rewardPlacements);

    // What the template lays itself out by: names of GAME_TYPES, MAIN_GAME_TYPES, GAME_STATUSES, GAME_STATES, BidState.
    SCENE_STATE(QString, gameType, SetGameType);
    SCENE_STATE(QString, family, SetFamily);
    SCENE_STATE(QString, gameStatus, SetGameStatus);
    SCENE_STATE(QString, gameState, SetGameState, "START");
    SCENE_STATE(QString, bidState, SetBidState);
    /// Clear for no frame.
    SCENE_STATE(QColor, frameColor, SetFrameColor, Qt::transparent);
    SCENE_STATE(bool, isBlurred, SetIsBlurred, false);

public:
    NESTED_ENUM(BidState, None = -1, OnProfile = 0, InGame = 1);

    SCENE_STATE(bool, roomCreator, SetRoomCreator, false);
    SCENE_STATE(bool, dealerStatus, SetDealerStatus, false);
    SCENE_STATE(bool, trumperStatus, SetTrumperStatus, false);
    /// A gift stands at the seat, in place of the button that offers one.
    SCENE_STATE(bool, hasGift, SetHasGift, false);

    /// Covers the photo and the name, for a tutorial to point at.
    SCENE_REF(QQuickItem, bgRect);
    /// Where this player's card lies in a trick.
    SCENE_REF(GamePlacement, groundPlacement);
    /// Where the cards come from when this player deals.
    SCENE_REF(GamePlacement, distributingPlacement);
    SCENE_REF(GamePlacement, giftPlacement);
    SCENE_REF(GamePlacement, openHandPlacement);
    SCENE_REF(PlayerActorOkeySubModule, okeySubModule);

    // The profile.
    /// Null empties the seat, except during a game: a player who left keeps it then, greyed.
    void SetPlayerProp(const sfs::UserPtr& newUser) override;
    bool IsItMe() const;
    const QString& PlayerName() const { return playerName; }
    void SetPlayerName(const QString& name);
    void SetChip(qint64 chip);
    bool HideProfile() const { return isBlurred; }
    void SetHideProfile(bool isHidden);
    void SetCanKickable(bool canKick) { kickPlayerBtn->SetActive(canKick); }
    tessel::PlayerColor* PlayerColor() const { return color; }
    void SetColor(tessel::PlayerColor* seatColor, const tessel::PlayerColor* empty);
    /// Fades the seat and its gift in or out, in half of `animTime` seconds.
    void PlayerCanvasStatus(bool status, float animTime);
    /// Takes the layout of the current game.
    void UpdateUI();

    // The round.
    void ResetPlayer();
    /// In milliseconds.
    void StartTime(int countdownTime, int totalTime, int delayTime);
    void StopTime();
    bool IsTimeRunning() const;
    /// In the last quarter of the turn, where its tick-tock plays.
    bool IsTimeRunningOut() const;
    void ClearBids();
    void SetBids(int winTurn, int targetBid);
    void SetTargetBid(int bid);
    /// `colorHexCode` is RRGGBBAA, or empty.
    void UpdateBidOnProfile(const QString& text, const QString& colorHexCode = {});
    void ChangeBidState(BidState shown) { SetBidState(EnumName(shown)); }
    int TargetBidCount() const { return targetBidCount; }
    void SetTargetBidCount(int bid) { targetBidCount = bid; }
    int WinTurnCount() const { return winTurnCount; }
    void SetWinTurnCount(int count);
    int PistiCount() const { return pistiCount; }
    void SetPistiCount(int count);
    int RoundScore() const { return roundScore; }
    void SetRoundScore(int score);

    // The spots.
    /// Where this player's cards start from and vanish to.
    GamePlacement* PlayCardPlacement() const;
    /// Each call gives the next spot, in turn.
    GamePlacement* CurrentRewardPlacement();
    void ResetRewardPlacement() { rewardPlacementIndex = 0; }

    void OnKickPlayerBtnClicked();
    /// Opens the gift store with this seat, as a `PlayerActor*`.
    void OnSendGiftBtnClicked();

    bool IsBidBlindNill = false;
    bool CanSelectBid = false;
    int CollectCardsCount = 0;
    /// The gift that stands at the seat.
    QPointer<SceneNode> CurrentGiftController;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& e) override;

private:
    void ShowUser(const sfs::UserPtr& newUser);
    void ShowEmptySeat();
    void ShowPhoto(const UserParser& profile);
    void ShowTeam(const UserParser& profile);
    QString EmptySeatPicture(bool isBot) const;
    void OnGameStateUpdate(GAME_STATES screenState);
    QString TargetBidText() const;
    void UpdateBidLine();

    QString playerName;
    tessel::PlayerColor* color = nullptr;
    std::vector<std::unique_ptr<ImageTimer>> imageTimers;
    int targetBidCount = 0;
    int winTurnCount = 0;
    int pistiCount = 0;
    int roundScore = 0;
    int rewardPlacementIndex = 0;
};

}  // namespace tessel
