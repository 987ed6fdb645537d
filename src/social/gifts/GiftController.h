#pragma once

#include "platform/scene/SceneNode.h"
#include "table/cards/GamePlacement.h"
#include "table/seats/PlayerActor.h"

namespace tessel {
class BaseOfSyncGameStateViewModel;
class GiftViewModel;
class PlayerActor;
class SendGiftViewModel;
}  // namespace tessel

namespace tessel::social {

/// Shows the gifts of a table: it flies each new one to its seats and places those of a snapshot at once.
class GiftController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(giftTemplate);
    SCENE_REF(QQuickItem, giftParent);
    /// Where a spectator's gifts start.
    SCENE_REF(tessel::GamePlacement, spectatorGiftPivot);

public:
    void SendGift(PlayerActor* player, const std::shared_ptr<GiftViewModel>& gift, bool isImmediatelly,
                  QVector2D startPos);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnSendGift(const SendGiftViewModel& push);
    void OnSyncGameState(const BaseOfSyncGameStateViewModel& snapshot);
    void OnPlayersUpdate();
    QVector2D SpectatorStart() const;

    Subscriptions listening;
};

}  // namespace tessel::social
