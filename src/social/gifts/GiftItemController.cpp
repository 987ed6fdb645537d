/*
 * Places a gift at its seat, flying or at once, and keeps the seat's CurrentGiftController in
 * step: SetArgs registers the item and OnDeactivated takes it off again.
 */
#include "social/gifts/GiftItemController.h"

#include "platform/scene/animation/Tween.h"
#include "table/seats/PlayerActor.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

void GiftItemController::OnCreated() {
    openButton->OnClick.AddListener(this, &GiftItemController::OnOpenGiftBtnClicked);
}

void GiftItemController::SetArgs(QVector2D startPos, PlayerActor* targetPlayer, bool isImmediatelly,
                                 const QImage& sprite) {
    player = targetPlayer;
    picture->SetSprite(Sprite(sprite));
    SetActive(true);
    // Forcing the immediate path here means no flight is started for a gift nobody can see.
    if (!targetPlayer->IsInteractable()) {
        // A faded seat keeps its gift unseen until the seat comes back.
        setOpacity(0);
        SetInteractable(false);
        SetBlocksTouches(false);
        isImmediatelly = true;
    }
    // Placements and the gift may have different parents, so they meet in world space.
    Scene::SetWorldPosition(this, Scene::WorldPosition(targetPlayer->giftPlacement));
    // Read while the item stands at its goal, this gives the goal in the parent's coordinates;
    // only then is the item moved back to the start.
    const QVector2D target = Scene::Position(this);
    if (!isImmediatelly) {
        Scene::SetWorldPosition(this, startPos);
        Tweens::Move(this, target, flightSeconds);
    }
    targetPlayer->CurrentGiftController = this;
    targetPlayer->SetHasGift(true);
}

void GiftItemController::OnDeactivated() {
    // A gift already replaced finds its successor registered here and must leave that entry alone.
    if (player && player->CurrentGiftController == this) {
        player->CurrentGiftController = nullptr;
        player->SetHasGift(false);
    }
    BaseOfDestroyable::OnDeactivated();
}

void GiftItemController::OnOpenGiftBtnClicked() {
    if (player && player->PlayerProp()) MenuManager::NavigateTo(Menus::GiftStore, player.data());
}

}  // namespace tessel::social
