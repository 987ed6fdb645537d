#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"
#include "tutorials/overlay/Dialogue.h"
#include "tutorials/overlay/PointingHand.h"
#include "ui/layout/Placer.h"

namespace tessel {
class CardActor;
}

namespace tessel::tutorials {

/// The guide's picture in one pose.
class GirlWithPose : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(TUTORIAL_GIRL_POSE, pose, TUTORIAL_GIRL_POSE::HAND_UP);
    SCENE_VALUE(QString, img);
};

/// The speech bubble with its guide, picture and buttons. Only the buttons take touches.
class DialogueBox : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, dialogueText);
    SCENE_REF(QQuickItem, dialogueImageBGObj);
    SCENE_REF(Picture, dialogueImageOutside);
    SCENE_REF(Picture, dialogueImageInside);
    /// The arrowed bubble's frame, which is mirrored so that its tail faces the guide.
    SCENE_REF(QQuickItem, dialogueBubbleBlueArrowedRect);
    SCENE_REF(QQuickItem, lumoRect);
    SCENE_REF(Picture, tutorialGirl);
    SCENE_LIST(tessel::tutorials::GirlWithPose, girlWithPoses);
    /// How tall the bubble must be for what is in it.
    SCENE_VALUE(float, neededHeight);
    // Names of DIALOGUE_BUBBLE_TYPE and ARROW_DIRECTION.
    SCENE_STATE(QString, bubble, SetBubble, "BLUE_ARROWED");
    SCENE_STATE(QString, whiteArrow, SetWhiteArrow, "LEFT");
    SCENE_STATE(QString, blueArrow, SetBlueArrow, "LEFT");
    SCENE_STATE(bool, isBold, SetIsBold, true);
    /// How far the bubble's arrow moves off its side's middle, in the bubble's own units, so that it still points at
    /// what the bubble was placed by after the bubble was kept on the screen.
    SCENE_STATE(QPointF, tailShift, SetTailShift, QPointF());
    /// Whether the arrowed bubble's tail is turned to the guide, from `tailAt` in the arrowed frame's own units and
    /// turned by `tailTurn` degrees from pointing left; else it stands at the middle of his side.
    SCENE_STATE(bool, isTailAimed, SetIsTailAimed, false);
    SCENE_STATE(QPointF, tailAt, SetTailAt, QPointF());
    SCENE_STATE(double, tailTurn, SetTailTurn, 0.0);
    /// Whether the white or the blue bubble's arrow at a side is turned to the other side, where the guide stands on
    /// the bubble's other side than the layout row puts him.
    SCENE_STATE(bool, isArrowMirrored, SetIsArrowMirrored, false);

public:
    SCENE_REF(Button, nextButton);
    SCENE_REF(Button, exitButtonOnDialogue);

    void Show(const Dialogue& dialogue);
    /// What a step's words leave in sight besides what the screen shows, by name, in canvas units.
    struct InSight {
        QString name;
        QRectF rect;
        /// What must stay in sight, as what the step lifts above the bubble, or what should where the screen has room.
        Placer::Need need = Placer::Need::Must;
        /// How much more an area of it weighs than the same area of the rest.
        double weight = 1;
        /// What may lie over the bubble but not over its words, as the hand that points.
        bool isOffTheWordsOnly = false;
    };
    /// Measures what a step's words leave in sight besides what the screen shows, each time the box is placed, from
    /// the first time it shows on; nothing, as it starts.
    void MeasureWith(std::function<QList<InSight>()> measuring);
    /// Places the bubble and the guide again where they leave in sight what the measure names now; answers where they
    /// rest and what they cover there.
    const Placer::Placement& KeepClear();
    /// The pointing hand, whose path and card the bubble and the guide keep clear of.
    void FollowHand(PointingHand* pointingHand);
    /// Whether it is weighing its place now, with the hand.
    bool IsPlacing() const { return isPlacing; }
    /// Where it rests, and what it covers there.
    const Placer::Placement& Placement() const { return placement; }
    /// Where the bubble, its tail and the guide are drawn at this moment, and what they cover there of what they must
    /// leave in sight, measured now; none while they do not show.
    std::optional<Placer::Placement> PlacedNow() const;
    /// Places what shows again for the screen as it now is, as `Show` placed it; false while nothing shows.
    bool PlaceAgain();
    void Close();
    void ChangeBubble(DIALOGUE_BUBBLE_TYPE type);
    void ChangeArrow(ARROW_DIRECTION direction, DIALOGUE_BUBBLE_TYPE bubbleType);
    void SetPose(TUTORIAL_GIRL_POSE pose);

protected:
    void OnCreated() override;

private:
    /// One width that the bubble may take, as it lays its words out there: its size and where its words, buttons and
    /// picture lie from its lower left corner, in canvas units.
    struct Form {
        double width = 0;
        /// The height asked for; the words may need more.
        double height = 0;
        QSizeF size;
        /// Its lower left corner at the layout row's place.
        QPointF home;
        QList<std::pair<QString, QRectF>> parts;
        QRectF words;
        /// Where the glove that comes to the next button lies from the bubble's lower left corner.
        QRectF glove;
        /// How far the script's place puts the guide's middle above the bubble's, at this form's height.
        double homeRise = 0;
        /// How far from the layout row's place it may go.
        Placer::Floater::Form::Leeway leeway;
    };
    /// Where the guide stands beside the bubble: at which corner, how large, and how far his middle is above the
    /// bubble's.
    struct Stance {
        TUTORIAL_GIRL_PLACING corner = TUTORIAL_GIRL_PLACING::BOTTOM_LEFT;
        QVector2D scale{1, 1};
        double rise = 0;
        bool isHome = false;
    };

    /// Asks the placer where the bubble, the guide, the picture and the hand that comes to the next button rest
    /// together, and puts them there; what it still covers is named. Leaves in sight what the measure names besides.
    Placer::Placement Place();
    QList<Form> Forms(const Dialogue& dialogue);
    /// How far a bubble without its guide may go from the layout row's place: as far as its arrow still points at what
    /// it stands by. Beside the guide, anywhere.
    Placer::Floater::Form::Leeway ArrowsLeeway(const Form& form) const;
    QList<Stance> Stances(const Dialogue& dialogue, const Form& form) const;
    /// Whether the bubble's tail reaches the guide standing so.
    bool IsWithinTheTailsReach(const Form& form, const Stance& stance) const;
    /// The guide's rectangle beside a bubble of `form` at the canvas origin, for `stance`.
    QRectF GuideBeside(const Form& form, const Stance& stance) const;
    /// Everything that the place draws, at the bubble's lower left corner `at`, with the roles that the placer weighs.
    Placer::Place PlaceAt(const Form& form, const std::optional<Stance>& stance, QPointF at) const;
    /// The side of the white or the blue bubble that its arrow stands out of beside the guide standing so, or nothing.
    QString ArrowSide(const std::optional<Stance>& stance) const;
    /// What the screen shows that the bubble and the guide must leave in sight.
    void KeepInSight(Placer& placer, const QList<InSight>& named,
                     const std::optional<Placer::Floater::Companion>& handsWays) const;
    /// Puts the bubble and the guide where `place` has them.
    void Apply(const Placer::Place& place);
    void SizeBox(QVector2D size);
    void SetLumoCorner(TUTORIAL_GIRL_PLACING corner, QVector2D scale);
    void ShowImage(const Dialogue& dialogue);
    QRectF Bubble() const;
    QRectF BubbleAndTail() const;

    /// The players' places, while a table is open.
    QList<QRectF> SeatBounds() const;
    QList<QRectF> PhotoBounds() const;
    /// Where each seat counts the tricks its player has taken.
    static QList<QQuickItem*> TrickCounts();
    QList<QRectF> TableInfoBounds() const;
    static QList<QRectF> TrickBounds();
    static QList<QRectF> TrumpSignBounds();
    QList<QRectF> PileLabelBounds() const;
    QList<QRectF> CornerButtonBounds() const;
    QList<QRectF> HoleBounds() const;
    /// Where the pointing hand's glove is drawn at rest and over its tap, also once a first touch has raised the card
    /// that it points at, while it points at something other than this box's own buttons; where it drags a tile, its
    /// whole way.
    QList<QRectF> HandReachBounds() const;
    /// The ways that the hand that points at something outside the box may come to it from, weighed with the bubble
    /// and the guide; none while it points at nothing there, or travels.
    std::optional<Placer::Floater::Companion> HandsWays() const;
    /// The card that the hand points at, where it rests and where a first touch raises it, or nothing.
    QList<QRectF> PointedCardBounds() const;
    static QList<CardActor*> PartnerCards();
    /// My own cards in my hand, at a Batak table.
    static QList<CardActor*> MyCards();
    /// Where my cards show their ranks and suits.
    static QList<QRectF> MyCornerBounds();
    /// The cards that lie over `card` in its hand, where the fingertip pointing at it would point at them instead.
    static QList<QRectF> CardsOver(const CardActor& card);
    static QQuickItem* BidChoiceItem();
    static QQuickItem* ChoiceItem();
    static QQuickItem* DigInItem();
    void OnChoiceShown();
    Routine PlaceOnceTheChoiceShows();
    /// Whether the choosers that show have faded in whole.
    static bool IsEveryChoiceUp();
    void OnPartnerHandMoved();
    /// Places the words again a frame on.
    Routine PlaceOnceLaidOut();
    /// Places them again once no card moves on the table, as one played that flies to the trick.
    Routine PlaceOnceTheTrickLies();
    static bool IsTrickAtRest();
    /// Places them again once the card that the hand points at lies where it rests in its hand.
    Routine PlaceOnceThePointedCardRests();
    /// Whether the card that the hand points at still glides to its place in a hand.
    bool IsPointedCardGliding() const;
    /// What the pointing hand on a target leaves in sight besides the words where it can.
    PointingHand::Keeps HandLeavesInSight(const QQuickItem* target) const;
    /// Turns the arrowed bubble's tail to the guide's medallion from the nearest place on the bubble's rim, off its
    /// buttons and, where the rim has such a place, off `inSight`.
    void AimTail(const QList<QRectF>& inSight);

    /// What shows, for placing it again once the screen has moved under it.
    std::optional<Dialogue> shown;
    std::vector<Form> forms;
    std::vector<Stance> stances;
    /// Where it rests now, and where it rested last for the same layout, to stay there while nothing moved.
    std::optional<Placer::Place> placed;
    std::optional<std::pair<QString, Placer::Place>> lastForLayout;
    RoutineHandle placing, landing, resting;
    std::function<QList<InSight>()> measure;
    QPointer<PointingHand> hand;
    Placer::Placement placement;
    bool isPlacing = false;
};

}  // namespace tessel::tutorials
