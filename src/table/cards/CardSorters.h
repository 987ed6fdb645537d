#pragma once

#include "table/cards/CardActor.h"

namespace tessel {

class ISlotController;

/// A layout rule: it gives each card of a list its move.
class ICardSorter {
public:
    virtual ~ICardSorter() = default;

    virtual void Sort(const CardActors& cards, float animTime, bool isDeactiveAfterSort, bool isImmediately) = 0;
    virtual bool IsBack() const = 0;
    virtual void SetIsBack(bool isBack) = 0;
    /// The card has left its deck.
    virtual void Remove(CardActor* card) = 0;
};

/// What the layouts share.
class BaseCardSorter : public ICardSorter {
public:
    bool IsBack() const override { return isBack; }
    void SetIsBack(bool value) override { isBack = value; }
    void Remove(CardActor* card) override {}

    int MaxOneLineCardCount = 13;
    QVector2D CardScale{1, 1};

protected:
    bool isBack = false;
};

/// A fanned hand.
class EllipseCardSorter : public BaseCardSorter {
public:
    EllipseCardSorter(float maxDistance, float radiusMultiplier, float centerOffsetY, QVector2D startPosition,
                      QQuickItem* sortRect, bool isBack);

    void Sort(const CardActors& cards, float animTime, bool isDeactiveAfterSort, bool isImmediately) override;

    float MaxDistance;
    float RadiusMultiplier;
    float CenterOffsetY;
    QVector2D StartPosition;
    QPointer<QQuickItem> SortRect;
    /// Where set, the hand starts where this spot is at each layout rather than at `StartPosition`, so that it follows
    /// the screen's shape.
    QPointer<GamePlacement> StartPlacement;
};

/// Rows that are centred on a point.
class LineCardSorter : public BaseCardSorter {
public:
    LineCardSorter(QVector3D rotation, float cardScale, QVector2D posInterval, QVector2D middlePos);

    void Sort(const CardActors& cards, float animTime, bool isDeactiveAfterSort, bool isImmediately) override;

    QVector3D Rotation;
    QVector2D PosInterval;
    QVector2D MiddlePos;
    bool CanSaveLastArgs = false;
};

/// One spot for all the cards, or one for each seat's.
class PointCardSorter : public BaseCardSorter {
public:
    using PlacementOfSeat = std::function<GamePlacement*(int playerId)>;

    explicit PointCardSorter(GamePlacement* placement) : placement(placement) {}
    explicit PointCardSorter(PlacementOfSeat getPlacement) : getPlacement(std::move(getPlacement)) {}

    GamePlacement* GetPlacement(int playerId) const { return getPlacement ? getPlacement(playerId) : placement.data(); }
    void Sort(const CardActors& cards, float animTime, bool isDeactiveAfterSort, bool isImmediately) override;

    bool ChangeSibling = false;
    bool UseRotation = true;
    bool UseFadeOut = false;

private:
    PlacementOfSeat getPlacement;
    QPointer<GamePlacement> placement;
};

/// The cells of a slot grid. It leaves alone the cards under the player's finger.
class SlotCardSorter : public BaseCardSorter {
public:
    explicit SlotCardSorter(ISlotController* slotController) : slotController(slotController) {}

    void Sort(const CardActors& cards, float animTime, bool isDeactiveAfterSort, bool isImmediately) override;
    void Remove(CardActor* card) override;

private:
    ISlotController* slotController;
};

}  // namespace tessel
