/*
 * Shows one person's card and turns pointer input into a verdict. SetArgs fills the card and
 * reports it ready to the page; once it is movable, OnFrame drives the drag from press to release.
 * A long enough drag is offered to the page, and a refused or short one brings the card back to
 * its sorting position. SetResult flies the card out, tells the page and deactivates the item,
 * which resets its flags.
 */
#include "social/discovery/DiscoveryDisplayItem.h"

#include "platform/scene/Pointer.h"
#include "platform/scene/Stage.h"
#include "social/discovery/DiscoveryDisplayPage.h"
#include "social/mini_profile/ProfileInfoHelper.h"

namespace tessel::social {

namespace {

constexpr float moveSeconds = 0.3f;
/// Canvas units within which a press and its release are a tap.
constexpr float tapDistance = 8;
/// How far a tapped card sways to each side, to show that it is swiped.
constexpr float swayDistance = 36;

QVector2D PointerOnCanvas() {
    return Stage::Current().ScreenToCanvas(Pointer::Position());
}

}  // namespace

void DiscoveryDisplayItem::SetArgs(const Person& shown, DiscoveryDisplayPage* page, QVector2D startPos) {
    person = shown;
    discoveryDisplayPage = page;
    photo->SetArgs(person.profilePhotoUrl, std::nullopt, {}, "Badge");
    nameText->SetText(person.name);
    ProfileInfoHelper::SetText(*location, ProfileInfoHelper::GetLocation(person.location));
    ProfileInfoHelper::SetText(*horoscope, ProfileInfoHelper::GetHoroscope(person.horoscope));
    horoscopeImage->SetSprite(ProfileInfoHelper::GetHoroscopeSprite(person.horoscope));
    ProfileInfoHelper::SetText(*age, ProfileInfoHelper::GetAge(person.age));
    Scene::SetPosition(this, startPos);
    isReady = true;
    // Comes last, so the page receives a card that is already filled, placed and marked ready.
    if (page) page->OnItemReady(this);
}

void DiscoveryDisplayItem::GoStartPos() {
    // A card on its way out must not be called back, or its completion step would be lost.
    if (isSetInprogress) return;
    movement.Kill();
    movement = Tweens::Move(this, sortingPos, moveSeconds);
}

void DiscoveryDisplayItem::SetResult(DISCOVERY_RESULTS result) {
    if (isSetInprogress) return;
    // A result without a point of its own uses the first one.
    const int index = int(result) < poitionsByResult.size() ? int(result) : 0;
    const QPointF target = poitionsByResult.value(index).toPointF();
    isSetInprogress = true;
    movement.Kill();
    movement = Tweens::Move(this, QVector2D(target), moveSeconds).OnComplete(Guarded(this, [this, result] {
        // The page hears of the result before the item is switched off and its state reset.
        if (discoveryDisplayPage) discoveryDisplayPage->SetDiscoveryResultComplete(result);
        SetActive(false);
    }));
}

void DiscoveryDisplayItem::OnFrame() {
    if (!isMovable || isSetInprogress) return;
    if (Pointer::WasPressed()) {
        // The photo is a control of its own and lies on top.
        const QList<SceneNode*> hits = Pointer::HitsAt(Pointer::Position());
        const bool isOnCard = !hits.isEmpty() && (hits.front() == this ||
                                                  Scene::FindInParents<DiscoveryDisplayItem>(hits.front()) == this);
        if (isOnCard) OnBeginDrag(PointerOnCanvas());
    }
    // The steps are not exclusive: a press and release within one frame still begins and ends a
    // drag, and so counts as a tap.
    if (!isDragging) return;
    if (Pointer::IsHeld()) OnDrag(PointerOnCanvas());
    if (Pointer::WasReleased()) OnEndDrag();
}

void DiscoveryDisplayItem::OnBeginDrag(QVector2D canvasPoint) {
    movement.Kill();
    isDragging = true;
    dragStartPos = Scene::CanvasPosition(this);
    // Keeps the card from jumping under the finger. A card at (100, 50) pressed at (130, 70) keeps
    // the offset (30, 20), so a pointer at (330, 70) puts it at (300, 50).
    dragStartOffset = canvasPoint - dragStartPos;
}

void DiscoveryDisplayItem::OnDrag(QVector2D canvasPoint) {
    Scene::SetCanvasPosition(this, canvasPoint - dragStartOffset);
}

void DiscoveryDisplayItem::OnEndDrag() {
    isDragging = false;
    const QVector2D end = Scene::CanvasPosition(this);
    // The limit is in world units but the positions are on the canvas, hence the factor. Distance
    // counts in any direction, while x alone picks the result.
    const bool isFarEnough = end.distanceToPoint(dragStartPos) > swipeDistance * Scene::canvasUnitsPerWorldUnit;
    const auto result = end.x() > dragStartPos.x() ? DISCOVERY_RESULTS::LIKE : DISCOVERY_RESULTS::DISLIKE;
    // The page is asked only after a long enough drag. If it accepts, the card stays where it was
    // released and the page has the next move.
    const bool isTaken = isFarEnough && discoveryDisplayPage && discoveryDisplayPage->SetDiscoveryResult(result);
    if (isTaken) return;
    movement.Kill();
    if (end.distanceToPoint(dragStartPos) < tapDistance) return Sway();
    movement = Tweens::Move(this, sortingPos, moveSeconds);
}

// A tap opens nothing, so the card answers it by showing the two ways it may go.
void DiscoveryDisplayItem::Sway() {
    // The steps take 0.15, 0.3 and 0.15 seconds; the middle one covers twice the distance, so the
    // speed stays even.
    const QVector2D side(swayDistance, 0);
    movement = Tweens::Sequence(this)
                   .Append(Tweens::Move(this, sortingPos + side, moveSeconds / 2))
                   .Append(Tweens::Move(this, sortingPos - side, moveSeconds))
                   .Append(Tweens::Move(this, sortingPos, moveSeconds / 2));
}

// With every flag lowered, the item needs SetArgs to be ready and SetIsMovable to be dragged
// again.
void DiscoveryDisplayItem::OnDeactivated() {
    movement.Kill();
    isSetInprogress = false;
    isMovable = false;
    isReady = false;
    isDragging = false;
}

}  // namespace tessel::social
