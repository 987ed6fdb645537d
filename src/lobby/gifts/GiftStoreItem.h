#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/Toggle.h"
#include "protocol/products/GiftViewModel.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::lobby {

/// One gift on the shelf. Its template spins until the picture has come, and offers to load it again when it does not
/// come; the gift can be chosen and sent either way.
class GiftStoreItem : public Toggle {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, priceText);
    SCENE_REF(Picture, icon);
    /// Follows PICTURE_STATE.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(Button, retryButton);

public:
    enum class PICTURE_STATE { WAITING, SHOWN, FAILED };

    const std::shared_ptr<GiftViewModel>& Gift() const { return gift; }
    PICTURE_STATE PictureState() const { return pictureState; }

    void SetGift(std::shared_ptr<GiftViewModel> shown) {
        gift = std::move(shown);
        priceText->SetText(QString::number(gift->Price()));
        icon->SetOverrideSprite({});
        AskForPicture();
    }

protected:
    void OnCreated() override {
        Toggle::OnCreated();
        retryButton->OnClick.AddListener(this, &GiftStoreItem::AskForPicture);
    }

private:
    void AskForPicture() {
        if (!gift) return;
        SetPictureState(PICTURE_STATE::WAITING);
        gift->GetTexture(
            this,
            [this](const QImage& picture) {
                icon->SetOverrideSprite(Sprite(picture));
                SetPictureState(PICTURE_STATE::SHOWN);
            },
            [this] { SetPictureState(PICTURE_STATE::FAILED); });
    }

    void SetPictureState(PICTURE_STATE state) {
        pictureState = state;
        uiUpdater->SetState(int(state));
    }

    std::shared_ptr<GiftViewModel> gift;
    PICTURE_STATE pictureState = PICTURE_STATE::WAITING;
};

}  // namespace tessel::lobby
