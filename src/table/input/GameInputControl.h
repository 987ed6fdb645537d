#pragma once

#include "table/cards/CardActor.h"

namespace tessel {

class BaseOfPlayCardViewModel;
class GamePlayControl;
class TurnBasedGame;

/// Why a touch did nothing. Okey adds its own.
namespace NotificationStates {
inline constexpr int CLICK_CARD = 0;
}

/// Turns touches on the table into actions on cards. It is enabled only while a game runs, and leaves the rules to the
/// game. Positions are screen pixels, y up.
class GameInputControl : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The cards under the player's finger.
    const CardActors& HoldingCards() const { return holdingCards; }
    CardActor* CurrentSelectedCard() const { return holdingCards.value(0); }
    void AddHoldingCard(CardActor* card);
    /// Drops the press; with `resetAll`, also forgets the lifted card.
    virtual void ResetClick(bool resetAll);
    void ResetHoldingCard(const std::vector<int>& playedCards);

    void ShowNotification(int state) { ShowNotification(GetNotificationKey(state)); }
    void ShowNotification(const QString& key) const;

    static tessel::GamePlayControl* GamePlayControl();
    static TurnBasedGame* Game();
    /// The card in front under the point, or null. `hits` gets everything touchable there.
    static CardActor* GetCard(QVector2D position, QList<SceneNode*>* hits = nullptr);
    static QVector2D GetMousePosAccordingToScreenCenterPoint(QVector2D position);

    /// Of a dragged card from the pointer.
    SCENE_VALUE(QPointF, mouseOffset, 0, -1);

protected:
    static constexpr float cardDraggingTreshould = 10;
    static constexpr float positionSpeed = 160;
    static constexpr float mouseFollowScale = 1.2f;
    static constexpr double notificationShowInterval = 4;

    /// Whether the press is taken.
    virtual bool OnClickDown(QVector2D position) = 0;
    virtual void OnClick(QVector2D position) = 0;
    virtual void OnClickUp(QVector2D position) = 0;
    /// Empty for no toast.
    virtual QString GetNotificationKey(int state);

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    /// Moves and scales a dragged card one frame's way towards a point of the canvas.
    static void Follow(CardActor* card, QVector2D target);

    CardActors holdingCards;
    CardActor* previousSelectedCard = nullptr;
    QVector2D firstClickPosition;
    bool isDragging = false;
    bool isClickInProgress = false;
    /// In game seconds.
    double lastPlayCardSendTime = -notificationShowInterval;
    bool doesShowedYourTurnNotification = false;
    /// Cleared when the control is disabled.
    Subscriptions listening;

private:
    void OnPlayCard(const BaseOfPlayCardViewModel& e);
    void OnStartNewRound() { doesShowedYourTurnNotification = false; }
};

}  // namespace tessel
