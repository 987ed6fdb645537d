#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"
#include "tutorials/overlay/Dialogue.h"
#include "tutorials/overlay/PointingHand.h"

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

public:
    SCENE_REF(Button, nextButton);
    SCENE_REF(Button, exitButtonOnDialogue);

    void Show(const Dialogue& dialogue);
    /// Moves the bubble and the guide up or down, as little as it takes, off these canvas rectangles and off those
    /// that an earlier call since `Show` kept them off. Where no place on the screen leaves them all in sight, nothing
    /// moves and it answers false.
    bool KeepClearOf(const QList<QRectF>& things);
    /// The same for what may lie over the bubble but not over its words, such as the hand.
    bool KeepWordsClearOf(const QRectF& thing);
    /// The pointing hand, whose path and card the bubble and the guide keep clear of.
    void FollowHand(PointingHand* pointingHand);
    /// Whether the bubble or the guide lies in the way of the hand that points at something outside the box, or the
    /// guide on the card that it points at.
    bool IsInTheHandsWay() const;
    /// Places what shows again for the screen as it now is, as `Show` placed it; false while nothing shows.
    bool PlaceAgain();
    void Close();
    void ChangeBubble(DIALOGUE_BUBBLE_TYPE type);
    void ChangeArrow(ARROW_DIRECTION direction, DIALOGUE_BUBBLE_TYPE bubbleType);
    void SetPose(TUTORIAL_GIRL_POSE pose);

private:
    /// Whether the bubble and the guide fit where they were kept.
    bool Place(const Dialogue& dialogue, bool isGuideLevel, bool isClearOfSeats);
    /// What the players' places cover, while a table is open.
    QList<QRectF> SeatBounds() const;
    bool IsGuideOverASeat() const;
    void ShowImage(const Dialogue& dialogue);
    void PlaceBox(const Dialogue& dialogue);
    void SizeBox(QVector2D size);
    void PlaceLumo(const Dialogue& dialogue);
    void KeepLumoBesideBubble();
    /// Moves the bubble in by `way` from where it was placed, as far as the screen's edge and the table's information
    /// beside it let it, or back where it cannot.
    void GiveWay(double way);
    bool FitBetweenSideSeats(const Dialogue& dialogue);
    /// Gives up as much of the bubble's width as it takes for the bubble and the guide to fit in `room`, down to the
    /// least width; false where they fit already.
    bool NarrowTo(const Dialogue& dialogue, double room);
    QRectF Whole() const;
    /// The bubble with its button, without the guide.
    QRectF Bubble() const;
    /// The bubble with its button and its tail.
    QRectF BubbleAndTail() const;
    /// The picture held up above the bubble, while it shows.
    QList<QRectF> PictureBounds() const;
    /// The bubble, its button, its tails and its picture, each on its own, as far as they show.
    QList<QRectF> ShownParts() const;
    /// The trick's cards on the table, while a table shows them.
    static QList<QRectF> TrickBounds();
    /// The upper edge of the player's own cards at a card table, or none.
    std::optional<double> OwnCardsTop() const;
    /// The room over my cards that the one to play rises into and the hand pointing at it takes, while I hold cards.
    QList<QRectF> MyHandRoom() const;
    /// Where the pointing hand's glove is drawn at rest and over its tap, also once a first touch has raised the card
    /// that it points at, while it points at something other than this box's own buttons; where it drags a tile, its
    /// whole way.
    QList<QRectF> HandReachBounds() const;
    /// The card that the hand points at, where it rests and where a first touch raises it, or nothing.
    QList<QRectF> PointedCardBounds() const;
    /// My partner's open hand across the table, at a paired table.
    static QList<CardActor*> PartnerCards();
    /// The upper edge of those of its cards that lie beside the bubble, or none.
    static std::optional<double> PartnerCardsTop(const QRectF& bubble);
    /// The table's information and its scores in the header, while a table shows them.
    QList<QRectF> TableInfoBounds() const;
    bool IsGuideOverACard() const;
    void KeepLumoBelowTableInfo();
    bool IsGuideOver(const QList<QRectF>& things) const;
    bool IsGuideOverTableInfo() const;
    /// Puts the guide level with his bubble on its other side; false where he stays, as nothing is left in sight there
    /// or he would cover one of `alsoInSight`.
    bool StandOnTheOtherSide(const Dialogue& dialogue, const QList<QRectF>& alsoInSight = {},
                             bool isRisingOffPartnerCards = false);
    bool IsInTheHandsWay(const QList<QRectF>& handReach, const QList<QRectF>& pointedCard) const;
    void RiseOffTheHand(const QList<QRectF>& inSight, const QList<QRectF>& handAndCard);
    /// Raises the guide off my partner's open hand, as far as his rise beside the bubble and the screen's top allow.
    void RiseOffPartnerCards();
    void KeepLumoOffPartnerCards(const Dialogue& dialogue);
    /// Moves the guide sideways out past the end of my partner's open hand, staying near his bubble; false where he
    /// stays.
    bool StepOffPartnerCards();
    /// Lowers the guide below my partner's open hand, no lower than beside his bubble; false where he stays.
    bool DropOffPartnerCards();
    /// The move of `StepOffPartnerCards`, made wherever it leaves him; false where he is too far from the bubble there.
    bool MoveOutPastPartnerCards();
    void DropBelow(const QList<QRectF>& things);
    /// On the screen, clear of the players, the cards, the table's information and of `alsoInSight`.
    bool IsGuideInSight(const QList<QRectF>& alsoInSight) const;
    /// The open trump chooser's panel, if any.
    QList<QRectF> ChoiceBounds() const;
    static QQuickItem* BidChoiceItem();
    static QQuickItem* ChoiceItem();
    void OnChoiceShown();
    Routine PlaceOnceTheChoiceShows();
    /// The panels of the open choosers: the bids', the trump's and that of the cards to put away.
    QList<QRectF> ChooserPanelBounds() const;
    bool KeepLumoOffChoice(const Dialogue& dialogue);
    /// The choice of the cards to put away, and its panel while it is open.
    static QQuickItem* DigInItem();
    QList<QRectF> DigInBounds() const;
    void KeepBubbleOffSeats();
    /// Where the guide still stands on the hand or its card, he stands on the bubble's other side, and else higher
    /// beside it; `guide` is where he stood before the bubble moved, or nothing where he did not show.
    void GuideOffTheHand(const QList<QRectF>& inSight, const QList<QRectF>& handAndCard, const QRectF& guide);
    /// What the pointing hand on one of this box's buttons leaves in sight besides the words where it can: the
    /// players' faces, the corners of the cards that I play from and the overlay's corner buttons. On a card it leaves
    /// the corners of the cards in sight too, its own as well, and the trump's sign, and its fingertip keeps off the
    /// cards that lie over it.
    PointingHand::Keeps HandLeavesInSight(const QQuickItem* target) const;
    /// The cards of my hand and my partner's that lie over `card`, where a fingertip on it would point at them.
    static QList<QRectF> CardsOver(const CardActor& card);
    /// Whether the hand that comes to the next button would rest on the words or on what it leaves in sight, from
    /// whatever side it pointed.
    bool IsNextHandInTheWay() const;
    /// Makes the glove on the next button, as the hand points from that side, a part of the dialogue that the
    /// bubble's moves keep clear, until it is let go; false while no hand is to come there.
    bool TakeTheGloveAlong(HandPosition side);
    /// That glove, where it is for the next button as it now is.
    QList<QRectF> MovingGlove() const;
    bool MoveBubbleClearOf(const QList<QRectF>& inSight, bool isSideways);
    bool MoveBubbleWithGuideLevel(const QList<QRectF>& inSight);
    /// Moves the guide, standing level with his bubble, up or down beside it, as little as it takes and no further than
    /// a little above or below its middle, to where he covers none of `inSight`; false where he stays.
    bool SettleGuideBeside(const QList<QRectF>& inSight);
    /// Narrows the bubble to its least width and moves it, with the guide level with it on its side or else on its
    /// other side, to the nearest place on the screen where neither covers any of `inSight`; false where they stay.
    bool MoveNarrowedClearOf(const QList<QRectF>& inSight);
    /// The trump's sign where it rests on the felt, while a table shows it.
    static QList<QRectF> TrumpSignBounds();
    double GuideRoomFromTrumpSign() const;
    bool IsGuideOverTrumpSign() const;
    void KeepLumoOffTrumpSign(const Dialogue& dialogue);
    /// Moves the bubble and the guide across, as little as it takes and with him as high or as low beside it as he may
    /// stand, until he stands clear of the trump's sign, where they cover nothing that they left in sight and the
    /// bubble leaves the sign in sight too; false where they stay.
    bool StepOffTrumpSign();
    /// My own cards in my hand, at a Batak table.
    static QList<CardActor*> MyCards();
    /// Where my cards show their ranks and suits.
    static QList<QRectF> MyCornerBounds();
    /// Where the guide has come to stand on the corners of my cards, he rises off them beside his bubble, else stands
    /// on its other side, and else the bubble takes him a little along towards that side to where he may rise; each
    /// only where he and the bubble cover nothing else that they leave in sight, and else he stays.
    void KeepLumoOffMyCorners();
    /// Moves the bubble over the lower half of my cards, as near under the middle of my hand as it can stand with the
    /// guide level beside it, to where neither covers a corner of my cards, another card or one of `alsoInSight`;
    /// false where they stay.
    bool MoveOverMyCards(const QList<QRectF>& alsoInSight);
    /// The move of `MoveOverMyCards` for one stance of the guide, who also leaves `guideInSight` in sight; false where
    /// it finds no place.
    bool FitOverMyCards(const Dialogue& stance, const QRectF& hand, const QList<QRectF>& corners,
                        const QList<QRectF>& inSight, const QList<QRectF>& guideInSight);
    /// The same, with the bubble as it is sized.
    bool FitOverMyCardsAsSized(const QRectF& hand, const QList<QRectF>& corners, const QList<QRectF>& inSight,
                               const QList<QRectF>& guideInSight);
    /// The trick's label beside its taker, while it shows.
    QList<QRectF> PileLabelBounds() const;
    /// The overlay's exit button in the screen's corner, while it shows.
    QList<QRectF> ExitButtonBounds() const;
    /// The overlay's menu and exit buttons in the screen's top corners, while they show.
    QList<QRectF> CornerButtonBounds() const;
    /// Moves the bubble and the guide on its right in from the exit button that he would reach, as far as the table's
    /// information beside the bubble lets them; where it does not, they stay.
    void MoveInFromTheExit();
    void OnPartnerHandMoved();
    Routine PlaceOnceThePartnerHandRests();
    static bool IsPartnerHandAtRest();
    /// Moves the bubble and the guide in from a side player whose photo he covers; false where they stay.
    bool StepPastSideSeat();
    /// Clears the things with a sideways step where no rise alone does; false where none does either.
    bool ClearBeside(const QList<QRectF>& things, const QList<QRectF>& wordThings, const std::vector<double>& rises);
    /// How far the bubble may rise before it reaches a card on the table above it.
    static double RoomBelowTableCards(const QRectF& bubble);
    void KeepOnScreen(double left, double right);
    /// Turns the arrowed bubble's tail to the guide, and brings him up or down beside the bubble to where it reaches
    /// him where it does not, as far as he stays clear of what he leaves in sight.
    void FaceTheGuide();
    /// Turns the tail to the guide's medallion from the nearest place on the bubble's rim, off its buttons and, where
    /// the rim has such a place, off `inSight`; whether its tip reaches his picture.
    bool AimTail(const QList<QRectF>& inSight);
    void KeepLumoAboveResult();

    /// Finds the least rise that leaves the dialogue off `things` and its words off `wordThings`, and makes it.
    bool Clear(const QList<QRectF>& things, const QList<QRectF>& wordThings);

    /// Where the guide and the bubble stand, to put them back where a try leaves them no better.
    struct Placement {
        QVector2D anchor, pivot, place, lumoScale, arrow, boxPlace, boxSize;
        QPointF tail;
        double wayGiven = 0;
        bool wasLevel = false;
    };
    Placement Placed() const;
    void PutBack(const Placement& placement);

    bool isLumoLevel = false;
    /// While he steps off my cards' corners, the rest of my cards need not stay in sight of him.
    bool isOnMyCardsAllowed = false;
    /// How far the bubble has moved in from where it was placed to give the guide on its right his room.
    double gaveWay = 0;
    /// What shows, for placing it again once my partner's open hand has moved under it.
    std::optional<Dialogue> shown;
    RoutineHandle placing;
    QPointer<PointingHand> hand;
    QList<QRectF> keptClear;
    QList<QRectF> wordsKeptClear;
    /// The glove that moves with the bubble, and the next button that it was measured by.
    QRectF glove, gloveButton;
};

}  // namespace tessel::tutorials
