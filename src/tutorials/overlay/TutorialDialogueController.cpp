#include "tutorials/overlay/TutorialDialogueController.h"

#include "platform/scene/Pointer.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/system/Clock.h"
#include "tutorials/engine/TutorialBase.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::tutorials {
namespace {

constexpr float dialogueBGAlpha = 0.25f;
constexpr float dimmedBGAlpha = 0.5f;
constexpr float nextHintSeconds = 2;
/// How long after the window changes shape what moved may still glide to its new place: my cards take 0.7 s.
constexpr double restPatienceSeconds = 1;
/// How far the hole's frame reaches past the hole: its air and its edge (the template's opening).
constexpr double holeFrameReach = 9;

/// RRGGBBAA, as the markup has it.
QString HexOf(QColor color) {
    const QString argb = color.name(QColor::HexArgb).toUpper();
    return argb.mid(3) + argb.mid(1, 2);
}

/// How far from a neighbour that lies over the hole's edge that edge stays, in canvas units: its frame lies on the
/// neighbour's plain margin, short of the corner where a card prints its index.
constexpr double neighbourMargin = 3;
/// How much of a neighbour's width, from its side under the hole's edge, is its near part, where a card prints its
/// index: an edge that would cross it there steps back off it; one that crosses it further along stays.
constexpr double nearPart = 0.4;

/// Whether `above` is drawn over `item`, both held by the same parent: the higher z, then the later child.
bool IsDrawnOver(const QQuickItem* above, const QQuickItem* item) {
    if (above->z() != item->z()) return above->z() > item->z();
    const QList<QQuickItem*> children = item->parentItem()->childItems();
    return children.indexOf(above) > children.indexOf(item);
}

/// The items' common bounds, in canvas units, with a side that would cross the near part of a neighbour held with
/// them and drawn over them stepped back off that neighbour: in a fanned hand of cards the hole frames the cards it
/// shows and not the index of the next one along.
QRectF ShownBoundsOf(const QList<QPointer<QQuickItem>>& items) {
    QRectF bounds;
    for (const QQuickItem* item : items) {
        if (item) bounds |= Scene::CanvasBounds(item);
    }
    const QQuickItem* first = items.isEmpty() ? nullptr : items.first().data();
    if (!first || !first->parentItem() || bounds.isEmpty()) return bounds;
    QRectF shown = bounds;
    for (const QQuickItem* other : first->parentItem()->childItems()) {
        if (items.contains(other) || !Scene::IsActiveInScene(other)) continue;
        if (!std::ranges::any_of(items, [other](const QQuickItem* item) { return item && IsDrawnOver(other, item); }))
            continue;
        const QRectF over = Scene::CanvasBounds(other);
        // Only a neighbour beside the items, over most of their height.
        if (over.top() > bounds.center().y() || over.bottom() < bounds.center().y()) continue;
        const double near = nearPart * over.width();
        if (over.left() > bounds.left() && over.left() < bounds.right() && over.right() > bounds.right() &&
            bounds.right() - over.left() < near)
            shown.setRight(std::min(shown.right(), over.left() - neighbourMargin));
        if (over.right() < bounds.right() && over.right() > bounds.left() && over.left() < bounds.left() &&
            over.right() - bounds.left() < near)
            shown.setLeft(std::max(shown.left(), over.right() + neighbourMargin));
    }
    return shown.isValid() ? shown : bounds;
}

}  // namespace

TutorialDialogueController* TutorialDialogueController::Create(QQuickItem* parent) {
    QQuickItem* layer = Stage::Current().Layer(SortingLayerName::GetName(SortingLayers::TUTORIAL));
    return Instantiate<TutorialDialogueController>("Prefabs/Tutorial/Dialogue", parent ? parent : layer);
}

void TutorialDialogueController::OnCreated() {
    menuBtn->OnClick.AddListener(this, [] { MenuManager::NavigateTo(Menus::GameTableMenu); });
    Stage::Current().OnResized.AddListener(this, &TutorialDialogueController::OnScreenResized);
    dialogueBoxRect->FollowHand(handRect);
    // Every placing of the words, also the box's own once a chooser shows or a hand comes to rest, leaves in sight what
    // the step's measures name, so that the place it stays at is a measured one.
    dialogueBoxRect->MeasureWith([controller = QPointer<TutorialDialogueController>(this)] {
        QList<InSight> inSight;
        if (!controller) return inSight;
        // The measures belong to the tutorial's steps, and lapse with it.
        if (!controller->currentTutorial) controller->dialogueClearings.clear();
        for (const auto& measure : std::as_const(controller->dialogueClearings)) inSight += measure();
        return inSight;
    });
    MenuManager::OnMenuChangeEvent().AddListener(this, &TutorialDialogueController::OnMenuChange);
}

void TutorialDialogueController::OnMenuChange(const MenuChangeArgs&) {
    const bool isUnder = MenuManager::IsMenuShowing(Menus::GameResult);
    SetIsUnderResult(isUnder);
    for (Button* button : {menuBtn, exitButton}) button->setEnabled(!isUnder);
}

// A desktop window may change its shape in the middle of a step: the step stays, and what it shows follows what it
// shows it around.
void TutorialDialogueController::OnScreenResized() {
    if (!Scene::IsActiveInScene(this)) return;
    placingAgain.Stop();
    placingAgain = StartCoroutine(PlaceAgainOnceLaidOut());
}

Routine TutorialDialogueController::PlaceAgainOnceLaidOut() {
    co_await NextFrame();
    PlaceAgain();
    // Some of it glides to its new place, as my cards and the table's opened groups do: the hole goes along, the hand
    // starts again once what it drags between has come to rest, and the words keep clear of what has moved once all of
    // it has.
    Shown placed = Measure();
    Shown last = placed;
    for (const double until = Clock::GameSeconds() + restPatienceSeconds; Clock::GameSeconds() < until;) {
        co_await NextFrame();
        const Shown now = Measure();
        if (now.hole != last.hole) PlaceCutoutAgain();
        if (now == last && now != placed) {
            PlaceAgain();
            placed = now;
        }
        last = now;
    }
    PlaceAgain();
}

void TutorialDialogueController::PlaceAgain() {
    PlaceCutoutAgain();
    PlaceDialogueAgain();
    TravelAgain();
    pileInfoRect->FollowSeat();
    for (SeatMarker* flag : std::as_const(flagList)) {
        if (flag) flag->FollowSeat();
    }
}

QList<QRectF> TutorialDialogueController::CornerButtonBounds() const {
    QList<QRectF> buttons;
    for (const Button* button : {menuBtn, exitButton}) {
        if (Scene::IsActiveInScene(button)) buttons.append(Scene::CanvasBounds(button));
    }
    return buttons;
}

void TutorialDialogueController::PlaceDialogueAgain() {
    dialogueBoxRect->PlaceAgain();
}

// A step may talk while what its words keep off still moves, such as the tiles that the step before has just laid
// open, or before the table shows what they keep off, such as a note of the move that the step offers next.
Routine TutorialDialogueController::PlaceDialogueAgainWhenMoved(std::function<std::optional<QList<QRectF>>()> watched) {
    std::optional<QList<QRectF>> last = watched();
    bool isMoving = !last;
    for (;;) {
        co_await NextFrame();
        const std::optional<QList<QRectF>> now = watched();
        if (!now) {
            isMoving = true;
            continue;
        }
        if (!isMoving && now == last) continue;
        isMoving = false;
        last = now;
        PlaceDialogueAgain();
    }
}

TutorialDialogueController::Shown TutorialDialogueController::Measure() const {
    Shown shown;
    if (backgroundRect->IsActiveSelf()) {
        shown.hole = ShownBoundsOf(cutoutItems);
    }
    if (handPath && !handRect->TravelPoints().isEmpty() && currentTutorial) shown.path = handPath();
    return shown;
}

void TutorialDialogueController::PlaceCutoutAgain() {
    if (!backgroundRect->IsActiveSelf() || cutoutItems.isEmpty()) return;
    PlaceCutout(Measure().hole, cutoutStyle);
}

void TutorialDialogueController::TravelAgain() {
    if (!handPath || handRect->TravelPoints().isEmpty() || !currentTutorial) return;
    const QList<QVector2D> path = handPath();
    if (path.isEmpty() || path == travelledPath) return;
    KeepHandTravelling(HandPath(handPath), std::function(handTravel));
}

void TutorialDialogueController::SetCurrentTutorial(TutorialBase* tutorial) {
    if (std::exchange(currentTutorial, tutorial) == tutorial) return;
    dialogueBoxRect->nextButton->OnClick.AddListener(tutorial, &TutorialBase::UserInteracted);
    dialogueBoxRect->exitButtonOnDialogue->OnClick.AddListener(tutorial, &TutorialBase::ExitButtonOnClick);
    exitButton->OnClick.AddListener(tutorial, &TutorialBase::ExitButtonOnClick);
}

void TutorialDialogueController::OnClicked() {
    if (acceptTouch && currentTutorial) currentTutorial->UserInteracted();
}

bool TutorialDialogueController::IsConstraintsPass(const SequenceItem& sequence) {
    if (!sequence.ExpectedCheck()) return true;
    const QList<SceneNode*> hits = Pointer::HitsAt(Pointer::LatestPosition());
    if (std::ranges::none_of(hits, sequence.ExpectedCheck())) return false;
    for (SceneNode* hit : hits) {
        auto* button = qobject_cast<Button*>(hit);
        if (!button || button == this || isAncestorOf(button)) continue;
        button->Click();
        return true;
    }
    return false;
}

void TutorialDialogueController::SetDialogueControllerClickableStatus(bool clickable, bool enableBackground) {
    isClickable = clickable;
    isBackgroundEnabled = enableBackground;
    UpdateBackdrop();
}

void TutorialDialogueController::UpdateBackdrop() {
    const bool hasBackdrop = isBackgroundEnabled && dialogueBoxRect->IsActiveSelf();
    Scene::SetActive(dialogueBoxBG, hasBackdrop || !flagList.isEmpty());
    SetTouchable(isClickable || hasBackdrop || (isCutoutRaycastable && backgroundRect->IsActiveSelf()));
}

void TutorialDialogueController::SetDialogue(const Dialogue& dialogue) {
    dialogueClearings.clear();
    settling.Stop();
    isBackgroundEnabled = dialogue.enableBackground;
    dialogueBoxBG->setOpacity(dialogue.isBackgroundVisible ? dialogueBGAlpha : 0);
    dialogueBoxRect->Show(dialogue);
    UpdateBackdrop();
    if (dialogue.isNextButtonActive) SetHand(dialogueBoxRect->nextButton, HandPosition::BOTTOM, {}, nextHintSeconds);
}

void TutorialDialogueController::KeepDialogueClear(std::function<QList<InSight>()> measure,
                                                   std::function<std::optional<QList<QRectF>>()> watched) {
    dialogueClearings.append(std::move(measure));
    ClearDialogue();
    if (!watched) return;
    settling.Stop();
    settling = StartCoroutine(PlaceDialogueAgainWhenMoved(std::move(watched)));
}

void TutorialDialogueController::ClearDialogue() {
    dialogueBoxRect->KeepClear();
}

void TutorialDialogueController::CloseDialogue(bool disableCutOut) {
    dialogueClearings.clear();
    settling.Stop();
    handRect->Hide();
    dialogueBoxRect->Close();
    dialogueBoxBG->setOpacity(dialogueBGAlpha);
    if (disableCutOut) backgroundRect->SetActive(false);
    Scene::SetActive(frameRect, false);
    UpdateBackdrop();
}

void TutorialDialogueController::ChangeDialogueBubbleArrow(ARROW_DIRECTION direction, DIALOGUE_BUBBLE_TYPE bubbleType) {
    dialogueBoxRect->ChangeArrow(direction, bubbleType);
}

void TutorialDialogueController::SetCutoutObjToRect(QRectF rect, const CutoutStyle& style) {
    cutoutItems.clear();
    PlaceCutout(rect, style);
}

void TutorialDialogueController::PlaceCutout(QRectF rect, const CutoutStyle& style) {
    const QVector2D size = QVector2D(float(rect.width()), float(rect.height())) + style.cutoutOffset;
    QRectF hole(rect.center() - QPointF(size.x(), size.y()) / 2, QSizeF(size.x(), size.y()));
    // A seat or a card at the screen's edge keeps its whole frame, and the air around it, in sight.
    const QRectF screen =
        Scene::CanvasBounds(this).adjusted(holeFrameReach, holeFrameReach, -holeFrameReach, -holeFrameReach);
    if (!hole.isEmpty() && screen.isValid() && screen.intersects(hole)) hole = hole.intersected(screen);
    Scene::SetPosition(cutoutRect, QVector2D(hole.center()));
    Scene::SetSize(cutoutRect, QVector2D(float(hole.width()), float(hole.height())));
    backgroundRect->SetSprite(style.targetSprite);
    backgroundRect->SetActive(true);
    isCutoutRaycastable = style.isRaycastable;
    UpdateBackdrop();
}

void TutorialDialogueController::SetCutoutObjToRect(const QList<QQuickItem*>& rectTransList, const CutoutStyle& style) {
    if (rectTransList.isEmpty()) throw Error("There is nothing to cut out");
    for (const QQuickItem* item : rectTransList) Require(item, "The item to cut out");
    cutoutItems = {rectTransList.begin(), rectTransList.end()};
    PlaceCutout(ShownBoundsOf(cutoutItems), style);
    cutoutStyle = style;
    // The light often comes after the words about what it shows, around more than the cards that they keep clear of:
    // they are placed once more, with it.
    PlaceDialogueWithWhatCame();
}

void TutorialDialogueController::SetHand(QQuickItem* handPosRect, HandPosition handPosition, QVector2D offSet,
                                         float delaySeconds, PointingHand::Areas weighedAmong) {
    handPath = {};
    handTravel = {};
    handRect->PointAt(handPosRect, offSet * Scene::canvasUnitsPerWorldUnit, delaySeconds);
    SetHandDirection(handPosition);
    if (weighedAmong) {
        handRect->WeighAmong(
            [areas = std::move(weighedAmong), box = QPointer<const DialogueBox>(dialogueBoxRect)] {
                QList<PointingHand::Area> weighed = areas();
                // Alone, the hand leaves the words where they rest in sight where it can; weighed with them, it
                // keeps off them wherever they go.
                if (box && box->IsActiveSelf() && !box->IsPlacing())
                    weighed.append(
                        {.name = "the words", .rect = Scene::CanvasBounds(box), .need = Placer::Need::Should});
                return weighed;
            },
            dialogueBoxRect);
    }
    if (handPosRect && !dialogueBoxRect->isAncestorOf(handPosRect)) PlaceDialogueWithWhatCame();
}

// The words often come before the hand that shows what they speak of, or the light around it: they are placed once
// more when it comes, weighed with it.
void TutorialDialogueController::PlaceDialogueWithWhatCame() {
    if (dialogueBoxRect->IsActiveSelf() && Scene::IsActiveInScene(this)) dialogueBoxRect->KeepClear();
}

Tween TutorialDialogueController::HandMove(QList<QVector2D> targetPos, HandPosition handPosition, float idleDuration,
                                           float movingTime, Callback stepAction, QVector2D offSet, float scaleCoeff) {
    handPath = {};
    handTravel = {};
    for (QVector2D& point : targetPos) point = (point + offSet) * Scene::canvasUnitsPerWorldUnit;
    const Tween loop = handRect->Travel(targetPos, idleDuration, movingTime, true, std::move(stepAction));
    handRect->SetScale(scaleCoeff);
    SetHandDirection(handPosition);
    PlaceDialogueWithWhatCame();
    return loop;
}

Tween TutorialDialogueController::HandMoveByScreen(const QList<QVector2D>& targetPos, HandPosition handPosition,
                                                   float idleDuration, float movingTime) {
    handPath = {};
    handTravel = {};
    SetHandDirection(handPosition);
    Tween loop = handRect->Travel(targetPos, idleDuration, movingTime, false);
    PlaceDialogueWithWhatCame();
    return loop;
}

void TutorialDialogueController::KeepHandTravelling(HandPath path,
                                                    std::function<void(const QList<QVector2D>&)> travel) {
    const QList<QVector2D> points = path();
    if (points.isEmpty()) throw Error("The hand has no path to travel");
    travel(points);
    handPath = std::move(path);
    handTravel = std::move(travel);
    travelledPath = points;
}

void TutorialDialogueController::SetPileInfo(int playerNum, const QString& pileInfoText, QColor firstLetterColor,
                                             float waitSeconds) {
    pileInfoTextObj->SetMarkup("<color=#" + HexOf(firstLetterColor) + ">" + pileInfoText.left(1) + "</color>" +
                               pileInfoText.mid(1));
    pileInfoRect->ShowBeside(playerNum);
    pileInfoRect->HideAfter(waitSeconds);
}

void TutorialDialogueController::SetPileInfo(int playerNum, const QString& pileInfoText, float waitSeconds) {
    SetPileInfo(playerNum, pileInfoText, defaultFirstLetterColor, waitSeconds);
}

void TutorialDialogueController::SetFlags(const QList<std::pair<int, bool>>& playerNumAndIsRed) {
    for (const auto& [playerNum, isRed] : playerNumAndIsRed) {
        flagList.append(Instantiate<SeatMarker>(isRed ? redFlag : blueFlag, this));
        flagList.last()->ShowBeside(playerNum);
    }
    dialogueBoxBG->setOpacity(dimmedBGAlpha);
    UpdateBackdrop();
}

void TutorialDialogueController::CloseFlags() {
    for (SeatMarker* flag : std::exchange(flagList, {})) {
        if (flag) flag->HideAfter(0, [flag] { flag->Destroy(); });
    }
    dialogueBoxBG->setOpacity(dialogueBGAlpha);
    UpdateBackdrop();
}

void TutorialDialogueController::SetTutorialFinishFrame(QVector2D pos, QVector2D size, QColor color,
                                                        float animationDuration) {
    Scene::SetActive(frameRect, true);
    frameMove.Complete();
    const auto recolor = [this](QColor now) { SetFrameColor(now); };
    frameMove = Tweens::Sequence(this)
                    .Append(Tweens::Move(frameRect, pos, animationDuration))
                    .Join(Tweens::Resize(frameRect, size, animationDuration))
                    .Join(Tweens::Color(this, frameColor, color, animationDuration, recolor));
    dialogueBoxBG->setOpacity(0);
}

}  // namespace tessel::tutorials
