#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/Toggle.h"
#include "protocol/products/GiftViewModel.h"

namespace tessel::lobby {

/// One gift on the shelf. Its template spins until the picture has come.
class GiftStoreItem : public Toggle {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, priceText);
    SCENE_REF(Picture, icon);

public:
    const std::shared_ptr<GiftViewModel>& Gift() const { return gift; }

    void SetGift(std::shared_ptr<GiftViewModel> shown) {
        gift = std::move(shown);
        priceText->SetText(QString::number(gift->Price()));
        icon->SetOverrideSprite({});
        gift->GetTexture(this, [this](const QImage& picture) { icon->SetOverrideSprite(Sprite(picture)); });
    }

private:
    std::shared_ptr<GiftViewModel> gift;
};

}  // namespace tessel::lobby
