#pragma once

#include "table/input/GameInputControl.h"
#include "table/slots/ISlotController.h"

namespace tessel::okey {

class AddCardViewModel;
class GiveBackCardViewModel;
class OkeyGame;
class OkeyGame101;
class OpenHandViewModel;

/// Why a touch on an Okey table did nothing.
namespace OkeyNotificationStates {
using NotificationStates::CLICK_CARD;
inline constexpr int PLAY = 1;
inline constexpr int TOOK_CARD = 2;
inline constexpr int TOOK_CARD_FROM_PLAYER = 3;
inline constexpr int GIVE_BACK = 4;
inline constexpr int FINISH = 5;
inline constexpr int TOOK_CARD_FROM_PLAYER_PLAY = 6;
inline constexpr int FINISH_TILE_COUNT = 7;
}  // namespace OkeyNotificationStates

/// Touches on an Okey table: rearranging the rack, and the gestures that draw, discard, finish and give back.
class OkeyInputControl : public GameInputControl {
    Q_OBJECT
    QML_ELEMENT

public:
    void ResetClick(bool resetAll) override;

    // The table's buttons.
    void SortPair() { Sort(true); }
    void SortRunSet() { Sort(false); }
    void GoBackSort();
    void GoPair();
    void ShowDiscardTiles();
    void HideDiscardTiles();
    void OpenRunSetGroup();
    void OpenPairGroup();
    void MeldingGroup();
    void MoveBack();
    void GiveBack();
    void PutHere() { ShowNotification("OKEY.PUT_HERE_BTN_NOTIFICATION"); }
    void Expand();

    /// Presses are ignored meanwhile.
    bool isOpenHandAnimPlaying = false;

protected:
    void OnActivated() override;
    bool OnClickDown(QVector2D position) override;
    void OnClick(QVector2D position) override;
    void OnClickUp(QVector2D position) override;
    QString GetNotificationKey(int state) override;

private:
    using Hits = QList<SceneNode*>;

    /// Both throw at any other table.
    static okey::OkeyGame& OkeyGame();
    static okey::OkeyGame101& OkeyGame101();
    static bool Is101();
    static ISlotController& Slots();
    /// Among the first `depth` hits, or among all.
    static bool IsTagInResults(const Hits& hits, const QString& tag, int depth = 0);

    void Sort(bool isPair);
    CardActor* DrawFromStack(QVector2D position, const Hits& hits);
    bool PickUp(const CardActor* tile, const Hits& hits);
    void HoldWholeGroup();
    void StartDrag();
    void FollowFinger(QVector2D position);
    /// Whether the release was a discard, a finish or a giving back, and went out.
    bool MakeMove(CardActor* tile, const Hits& hits);
    bool TryToFinish(CardActor* tile);
    void DropHeldTiles();
    void SetHighlights();
    static QString WhyNotPlayable();

    void OnOpenHand(const OpenHandViewModel& e);
    void OnAddCard(const AddCardViewModel& e);
    void OnGiveBackCard(const GiveBackCardViewModel& e);
    void OnAvailableMoves();

    /// In game seconds.
    double previousSelectedCardClickTime = 0;
    double currentSelectedDownClickTime = 0;
    /// Whether a dropped tile pushes its neighbours aside.
    bool putByShift = true;
    /// The rack cell that the pressed tile lay in.
    std::optional<SlotIndex> lastDraggedObjSlot;
};

}  // namespace tessel::okey
