#include "rewards/scratch/ScratchItem.h"

namespace tessel::rewards {

void ScratchItem::SetItem(const ProductItem* product, const QString& picture, int id) {
    itemId = id;
    valueText->SetText(product ? product->GetLocalizatedText(false) : QString());
    // A prize without a picture shows only its value.
    logo->SetActive(!picture.isEmpty());
    if (!picture.isEmpty()) logo->SetSprite(Sprite(picture));
    if (setNaviteSize) logo->SetNativeSize();
    SetFilter(true);
}

}  // namespace tessel::rewards
