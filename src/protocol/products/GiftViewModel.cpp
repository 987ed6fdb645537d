#include "protocol/products/GiftViewModel.h"

#include "app/config/GameConfigs.h"
#include "platform/system/Http.h"
#include "platform/system/Tasks.h"
#include "ui/pictures/PictureSources.h"

namespace tessel {

void GiftViewModel::GetTexture(Lifeline caller, OnPicture callback, OnFailure failed) {
    const auto deliver = [this, caller, callback = std::move(callback)] {
        if (callback && caller.IsAlive()) callback(giftSprite);
    };
    if (!giftSprite.isNull()) return deliver();

    const auto fail = [this, caller, failed = std::move(failed)] {
        if (!isDisposed && failed && caller.IsAlive()) failed();
    };
    // The address is the server's, so its answer is read as every downloaded picture is: a whole bitmap of a bounded
    // size, off the main thread. A drawing could draw files of the device, a huge bitmap take the memory.
    const auto onDecoded = [this, deliver, fail](const PictureSources::Frames& frames) {
        if (isDisposed) return;
        if (frames.images.isEmpty()) return fail();
        if (giftSprite.isNull()) giftSprite = frames.images.first();
        deliver();
    };
    const auto onDownloaded = [this, onDecoded, fail](const HttpResponse& response) {
        if (isDisposed) return;
        if (!response.IsSuccess()) return fail();
        Tasks::Run(
            this, [bytes = response.body] { return PictureSources::DecodeDownload(bytes); }, onDecoded);
    };
    HttpTransfer::Send(
        {.url = QUrl(imageUrl), .maxBodyBytes = PictureSources::largestFileBytes, .mayLeaveTheHost = true},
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
