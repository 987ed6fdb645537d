#pragma once

#include <optional>

#include "platform/scene/animation/Tween.h"
#include "platform/scene/widgets/Picture.h"
#include "table/cards/CardLooks.h"
#include "table/cards/GamePlacement.h"

namespace tessel {

/// One playing card or Okey tile. Cards are pooled and live for the whole run; an inactive one is free.
class CardActor : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, cardImage);
    SCENE_REF(QQuickItem, loadingObj);
    SCENE_OPTIONAL(QQuickItem, newIndicator);
    SCENE_LIST(CardHighlight, highlightColors);
    SCENE_LIST(ConfigByGame, configs);
    SCENE_VALUE(float, selectCardDurationTime, 0.3f);
    SCENE_STATE(QColor, markColor, SetMarkColor, Qt::transparent);
    SCENE_STATE(QColor, filterColor, SetFilterColor, Qt::transparent);
    SCENE_STATE(QString, iconState, SetIconState);

public:
    using HIGHLIHTS = CardHighlight::HIGHLIHTS;
    using ICON_STATE = CardHighlight::ICON_STATE;
    static constexpr int CARD_BACK = -1;

    /// One step of a move. What is left out stays as it is.
    struct MoveArgs {
        MoveArgs() = default;
        MoveArgs(std::optional<QVector2D> position, std::optional<QVector2D> scale, std::optional<QVector3D> rotation)
            : ToPosition(position), ToScale(scale), ToRotation(rotation) {}
        explicit MoveArgs(const IGamePlacement& placement)
            : MoveArgs(placement.Position(), placement.Scale(), placement.Rotation()) {}

        bool IsImmediately() const { return animTime <= 0; }

        std::optional<float> fadeoutAlpha;
        float animTime = 0.7f;
        float delayBeforeStart = 0;
        bool isDeactiveOnComplete = false;
        /// Draws the card above its siblings.
        bool changeSiblingIndex = false;
        /// An immediate step runs neither.
        Callback onComplete, onStart;
        std::optional<QVector2D> ToPosition;
        std::optional<QVector2D> ToScale;
        std::optional<QVector3D> ToRotation;
        tessel::Ease Ease = tessel::Ease::Linear;
        tessel::RotateMode RotateMode = tessel::RotateMode::Shortest;
        /// Makes this step the card's resting place, from which selection raises it.
        bool CanSaveLastArgs = false;
    };

    /// Prepares a card from the pool. The caller then gives it its place and id.
    void Reset(QQuickItem* cardsParent);

    int Id() const { return id; }
    void SetId(int value);
    /// Shows the back whatever the id.
    bool HideId() const { return hideId; }
    void SetHideId(bool isHidden);
    void UpdateCardImage();
    bool IsCardSeenBack() const { return id == CARD_BACK || IsBluffCard; }

    HIGHLIHTS Highlight() const { return highlight; }
    void SetHighlight(HIGHLIHTS value);
    QColor FilterColor() const { return filterColor; }
    /// A card that is off screen keeps its place and its moves, but is neither drawn nor touched.
    bool IsOnScreen() const { return isOnScreen; }
    void SetIsOnScreen(bool value);
    void SetIsRaycastable(bool value);
    bool IsPreserveAspect() const { return cardImage->preserveAspect; }
    void SetIsPreserveAspect(bool value) { cardImage->SetPreserveAspect(value); }
    void SetIsNewCard(bool isNew) { Scene::SetActive(newIndicator, isNew); }
    /// Shows a spinner if the id is still unknown after half a second.
    void SetUseLoading(bool isWaiting);

    void SetStartPlacement(const IGamePlacement& placement);
    void SetRotationImmediately(QVector3D angles) { Scene::SetWorldRotation(this, angles); }
    void FlipOver(bool isBack);

    /// Plays the steps one after another. A running move stops where it stands.
    CardActor& MoveCard(const std::vector<MoveArgs>& steps);
    CardActor& MoveCard(const MoveArgs& step) { return MoveCard(std::vector{step}); }
    void KillSequence();
    bool IsMoving() const { return parentCardSequence.IsActive(); }
    /// Each runs at most once: when a move begins, when one runs to its end, and however the move ends.
    CardActor& OnStart(Callback callback);
    CardActor& OnComplete(Callback callback);
    CardActor& OnFinish(Callback callback);

    void SetIsCardSelectedForPlay(bool isSelected);
    /// Its resting place in its hand, from which a first touch raises it; none while no hand has laid it.
    std::optional<QVector2D> RestingPosition() const;
    /// Its scale there: a hand may grow or shrink as it sets out for another layout.
    std::optional<QVector2D> RestingScale() const;
    /// How far a first touch moves it from there, for the next to play it, in its parent's units.
    QVector2D SelectionShift() const;
    /// Says no to a touch: the face wobbles briefly, and the card stays where its hand lays it.
    void Refuse();
    int RefusalCount() const { return refusalCount; }
    /// Shows the card large in the middle, then slams it down.
    CardActor& ThrowCardLikeBoss(const IGamePlacement& groundPlacement, float animationTime, RotateMode rotateMode,
                                 std::optional<QVector3D> toRotation, bool isBluff);
    CardActor& ThrowCardNormal(const IGamePlacement& groundPlacement, float animationTime, RotateMode rotateMode,
                               QVector3D toRotation);
    /// Hops up and lands a little way off.
    CardActor& Leap(float animationTime, float dropRange, int leapAngle, float upPosY, float dropTimepercent);

    bool CanPlay = false;
    bool MoveUpOnSelected = true;
    bool IsPistiCard = false;
    bool IsBluffCard = false;
    /// The seat that holds or played the card.
    int UsedPlayerId = 0;

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void OnCardDeckUpdate(bool isChanged);
    void UseConfigOfGame();
    Routine ShowLoadingCoroutine();
    void JumpTo(const MoveArgs& step);
    Tween Animate(const MoveArgs& step);
    void EndStep(const MoveArgs& step);
    void CompleteMove(const MoveArgs& lastStep);

    int id = CARD_BACK;
    bool hideId = false;
    bool isOnScreen = true;
    bool isRaycastable = false;
    HIGHLIHTS highlight = HIGHLIHTS::DEFAULT;
    const ConfigByGame* currentConfig = nullptr;
    RoutineHandle loading;
    Tween parentCardSequence;
    Tween refusal;
    int refusalCount = 0;
    std::optional<MoveArgs> lastMoveArgs;
    Callback onComplete, onFinish, onStart;
};

using CardActors = QList<CardActor*>;

namespace CardActorUtils {

/// Spades, hearts, clubs, diamonds, each from the ace down.
CardActors OrderBySuit(CardActors cards);
std::vector<int> Ids(const CardActors& cards);

}  // namespace CardActorUtils

}  // namespace tessel
