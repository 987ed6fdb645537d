#pragma once

#include "platform/scene/widgets/HoleMask.h"
#include "tutorials/overlay/DialogueBox.h"
#include "tutorials/overlay/PointingHand.h"
#include "tutorials/overlay/SeatMarker.h"

namespace tessel {
struct MenuChangeArgs;
}

namespace tessel::tutorials {

class SequenceItem;
class TutorialBase;

/// How a hole in the dark layer looks and behaves.
struct CutoutStyle {
    /// A rounded rectangle unless given.
    Sprite targetSprite;
    /// When false, touches pass through the hole and the dark layer alike.
    bool isRaycastable = true;
    /// Added to the hole's size.
    QVector2D cutoutOffset;
};

/// The layer that every tutorial draws on. It catches touches while it is clickable, while a dialogue's backdrop is
/// on, or while a blocking hole is cut. Hiding it destroys it.
class TutorialDialogueController : public Button {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HoleMask, backgroundRect);
    SCENE_REF(QQuickItem, cutoutRect);
    SCENE_REF(QQuickItem, dialogueBoxBG);
    SCENE_REF(tessel::tutorials::DialogueBox, dialogueBoxRect);
    SCENE_REF(tessel::tutorials::PointingHand, handRect);
    SCENE_REF(Button, exitButton);
    SCENE_REF(Button, menuBtn);
    SCENE_REF(tessel::tutorials::SeatMarker, pileInfoRect);
    SCENE_REF(Label, pileInfoTextObj);
    SCENE_VALUE(QColor, defaultFirstLetterColor);
    SCENE_TEMPLATE(redFlag);
    SCENE_TEMPLATE(blueFlag);
    SCENE_REF(QQuickItem, frameRect);
    SCENE_STATE(QColor, frameColor, SetFrameColor, Qt::transparent);

public:
    /// How far the exit button stands in from the top-right corner, in canvas units, where a screen keeps something of
    /// its own there. The menu button stands on the table's own, at the top left, unless `menuButtonInset` moves it in
    /// from there.
    SCENE_STATE(QPointF, cornerButtonsInset, SetCornerButtonsInset);
    SCENE_STATE(QPointF, menuButtonInset, SetMenuButtonInset);
    /// A table's result screen shows: the menu and exit buttons, which stand in for the table's own, lie dimmed under
    /// its veil with them and take no touch.
    SCENE_STATE(bool, isUnderResult, SetIsUnderResult, false);

    /// A fresh overlay on the "Tutorial" layer.
    static TutorialDialogueController* Create(QQuickItem* parent = nullptr);

    /// Its buttons and touches go to that tutorial.
    void SetCurrentTutorial(TutorialBase* tutorial);
    /// Whether a step waits for the player.
    bool AcceptTouch() const { return acceptTouch; }
    void SetAcceptTouch(bool accepts) { acceptTouch = accepts; }
    /// Judges the last touch for the step, and hands one that passes on to the button under the finger.
    bool IsConstraintsPass(const SequenceItem& sequence);
    void SetDialogueControllerClickableStatus(bool clickable, bool enableBackground = false);

    void SetDialogue(const Dialogue& dialogue);
    /// The hand, the pictures and the frame go with it.
    void CloseDialogue(bool disableCutOut = true);
    /// What a step's words leave in sight besides what the screen shows.
    using InSight = DialogueBox::InSight;
    /// Measures what the words leave in sight, now and again each time the window changes shape while this dialogue
    /// shows, once the dialogue has been placed again for the new shape. The dialogue rests where it leaves in sight
    /// what all the measures of this dialogue name. `watched`, where given, tells each frame what the measure depends
    /// on that may change while the dialogue shows: none while it still moves, as tiles that glide to their places,
    /// else where it lies. The dialogue is placed and measured once more whenever that has come to rest somewhere new.
    void KeepDialogueClear(std::function<QList<InSight>()> measure,
                           std::function<std::optional<QList<QRectF>>()> watched = {});
    /// Where the hand's glove will be once it shows, in canvas units; empty while it points at nothing.
    QRectF HandBounds() { return handRect->GloveBounds(); }
    /// Where the hand's glove goes over the drag that it loops along, in canvas units; empty while it does not drag.
    QList<QRectF> HandWayBounds() const { return handRect->WayBounds(); }
    /// The lesson's menu and exit buttons, those that show.
    QList<QRectF> CornerButtonBounds() const;
    void ChangeBubble(DIALOGUE_BUBBLE_TYPE type) { dialogueBoxRect->ChangeBubble(type); }
    void ChangeDialogueBubbleArrow(ARROW_DIRECTION direction,
                                   DIALOGUE_BUBBLE_TYPE bubbleType = DIALOGUE_BUBBLE_TYPE::WHITE);
    void SetTutorialGirlPose(TUTORIAL_GIRL_POSE pose) { dialogueBoxRect->SetPose(pose); }

    void SetMenuBtn(bool isShown) { menuBtn->SetActive(isShown); }
    void SetExitBtn(bool isShown) { exitButton->SetActive(isShown); }
    void SetExitOnDialogueBtn(bool isShown) { dialogueBoxRect->exitButtonOnDialogue->SetActive(isShown); }

    /// `rect` is in canvas units; an empty one darkens the whole screen.
    void SetCutoutObjToRect(QRectF rect, const CutoutStyle& style = {});
    /// One hole around them all, which follows them when the window changes shape. Throws when there are none, or one
    /// is null.
    void SetCutoutObjToRect(const QList<QQuickItem*>& rectTransList, const CutoutStyle& style = {});

    /// `offSet` is in world units, and moves the fingertip only within the target. `weighedAmong` is what the glove
    /// leaves in sight besides the words, as a tour's step names it; see PointingHand::WeighAmong. The words that show
    /// are placed once more, weighed with the hand.
    void SetHand(QQuickItem* handPosRect, HandPosition handPosition, QVector2D offSet = {}, float delaySeconds = 0,
                 PointingHand::Areas weighedAmong = {});
    /// Shows a drag along world points, again and again.
    Tween HandMove(QList<QVector2D> targetPos, HandPosition handPosition, float idleDuration, float movingTime,
                   Callback stepAction = {}, QVector2D offSet = {}, float scaleCoeff = 1);
    /// The same along canvas points, without the press.
    Tween HandMoveByScreen(const QList<QVector2D>& targetPos, HandPosition handPosition, float idleDuration,
                           float movingTime);
    void SetHandDirection(HandPosition handPosition) { handRect->SetDirection(handPosition); }
    /// The points of a loop of the hand, measured on what the step shows, in the units that its travel takes; none
    /// while what it is measured on is not there.
    using HandPath = std::function<QList<QVector2D>()>;
    /// Starts the hand along the path that `path` measures now, with `travel`; throws when it measures none. Each time
    /// the window changes shape while that loop lasts, the path is measured again, and the loop starts again where what
    /// it was measured on has moved.
    void KeepHandTravelling(HandPath path, std::function<void(const QList<QVector2D>&)> travel);

    // At a table. `playerNum` counts its places: near, right, far, left.
    void SetPileInfo(int playerNum, const QString& pileInfoText, QColor firstLetterColor, float waitSeconds);
    void SetPileInfo(int playerNum, const QString& pileInfoText, float waitSeconds = 3);
    void SetFlags(const QList<std::pair<int, bool>>& playerNumAndIsRed);
    void CloseFlags();
    /// In canvas units.
    void SetTutorialFinishFrame(QVector2D pos, QVector2D size, QColor color, float animationDuration = 0);

protected:
    void OnCreated() override;
    void OnActivated() override { CloseDialogue(true); }
    void OnDeactivated() override { Destroy(); }
    void OnClicked() override;

private:
    void UpdateBackdrop();
    void OnMenuChange(const MenuChangeArgs& change);
    void PlaceCutout(QRectF rect, const CutoutStyle& style);
    void OnScreenResized();
    /// Places the words that show once more, with the hand or the light that came after them.
    void PlaceDialogueWithWhatCame();
    /// What the window's new shape moved shows only once the screen has been laid out for it, and some of it only
    /// once it has glided there.
    Routine PlaceAgainOnceLaidOut();
    void PlaceAgain();
    Routine PlaceDialogueAgainWhenMoved(std::function<std::optional<QList<QRectF>>()> watched);
    void PlaceDialogueAgain();
    /// Places the dialogue where it leaves in sight what this dialogue's measures name now.
    void ClearDialogue();
    /// Where what the step shows lies now: the hole's items and the hand's path.
    struct Shown {
        QRectF hole;
        QList<QVector2D> path;
        bool operator==(const Shown&) const = default;
    };
    Shown Measure() const;
    void PlaceCutoutAgain();
    void TravelAgain();

    QPointer<TutorialBase> currentTutorial;
    QList<QPointer<SeatMarker>> flagList;
    /// What the hole was cut around, while it was cut around items.
    QList<QPointer<QQuickItem>> cutoutItems;
    CutoutStyle cutoutStyle;
    QList<std::function<QList<InSight>()>> dialogueClearings;
    HandPath handPath;
    std::function<void(const QList<QVector2D>&)> handTravel;
    /// The path that the hand loops along, as `handPath` measured it.
    QList<QVector2D> travelledPath;
    RoutineHandle placingAgain;
    RoutineHandle settling;
    Tween frameMove;
    bool acceptTouch = false;
    bool isClickable = true;
    bool isBackgroundEnabled = true;
    bool isCutoutRaycastable = false;
};

}  // namespace tessel::tutorials
