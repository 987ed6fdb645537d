#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"
#include "table/seats/PlayerActor.h"
#include "ui/popovers/BaseOfDestroyable.h"

namespace tessel {
class PlayerActor;
}

namespace tessel::social {

/// A gift at a seat: it flies in from the giver and opens the gift store for its seat at a tap.
class GiftItemController : public BaseOfDestroyable {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, picture);
    SCENE_REF(Button, openButton);

public:
    static constexpr float flightSeconds = 1;

    /// Null once the seat is gone.
    PlayerActor* Player() const { return player; }
    /// `startPos` is in world units.
    void SetArgs(QVector2D startPos, PlayerActor* targetPlayer, bool isImmediatelly, const QImage& sprite);
    void OnOpenGiftBtnClicked();

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    QPointer<PlayerActor> player;
};

}  // namespace tessel::social
