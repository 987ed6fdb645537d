#include "protocol/products/GiftViewModel.h"

#include "app/config/GameConfigs.h"
#include "platform/system/Http.h"
#include "ui/pictures/PictureSources.h"

namespace tessel {

void GiftViewModel::GetTexture(Lifeline caller, OnPicture callback) {
    const auto deliver = [this, caller = std::move(caller), callback = std::move(callback)] {
        if (callback && caller.IsAlive()) callback(giftSprite);
    };
    if (!giftSprite.isNull()) return deliver();

    const auto onDownloaded = [this, deliver](const HttpResponse& response) {
        if (isDisposed || !response.IsSuccess()) return;
        if (giftSprite.isNull()) giftSprite = QImage::fromData(response.body);
        if (!giftSprite.isNull()) deliver();
    };
    HttpTransfer::Send({.url = QUrl(imageUrl), .maxBodyBytes = PictureSources::largestFileBytes},
                       Guarded(this, onDownloaded));
}

void GiftViewModel::Dispose() {
    isDisposed = true;
    giftSprite = {};
}

void GiftViewModel::Parse(const SFSObject& data) {
    price = data.Get<int>("price");
    id = data.Get<int>("id");
    order = data.Get<int>("order");
    imageUrl = GameConfigs::CombineBaseUrl(data.Get<QString>("image"));
}

}  // namespace tessel
