/*
 * Puts the question of going for pairs to the player and acts on the answer. The buttons are wired
 * once on creation, while the wording is picked at each activation from the current game's mode. A
 * separate class moves the question and its buttons between the two variants' places.
 */
#include "games/okey/popovers/GoPairPopover.h"

#include "games/okey/table/OkeyGame.h"
#include "protocol/okey/OkeyRequests.h"

namespace tessel::okey {

void GoPairPopover::OnCreated() {
    yesBtn->OnClick.AddListener(this, &GoPairPopover::OnClickYesBtn);
    noBtn->OnClick.AddListener(this, &GoPairPopover::OnClickNoBtn);
}

void GoPairPopover::OnActivated() {
    const OkeyGame* game = OkeyGame::Current();
    if (!game) return;
    infoText->SetProperties(game->GameMode() == GAME_TYPES::OKEY_101 ? "OKEY101.PAIR_WARNING_DESCRIPTION"
                                                                     : "OKEY.PAIR_WARNING_DESCRIPTION");
}

void GoPairPopover::OnClickYesBtn() {
    // Without a running game or available moves nothing is sent, and the popover just closes.
    if (const OkeyGame* game = OkeyGame::Current(); game && game->CurrentAvailableMoves()) {
        // The button goes dead before the request leaves, so that a second click cannot send
        // another.
        SetIsActive(false);
        GoPairRequest().Send();
    }
    Hide();
}

void GoPairUIUpdater::SetOkeyVersion(bool isOkeyClassic) {
    Scene::SetParent(pairHolderRectTransform, isOkeyClassic ? okeyClassicHolder : okey101Holder);
    Scene::SetScale(pairHolderRectTransform, {1, 1});

    const QQuickItem* place = isOkeyClassic ? okeyClassicRectTransform : okey101RectTransform;
    Scene::SetSize(rectTransform, Scene::Size(place));
    Scene::SetPosition(rectTransform, Scene::Position(place));
}

}  // namespace tessel::okey
