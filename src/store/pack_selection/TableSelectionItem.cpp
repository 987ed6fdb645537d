/*
 * Keeps a choice locked until it has a picture. Download sets the loading state and sends the
 * request, OnDownloaded decodes the answer, and ShowReady unlocks the toggle for a downloaded and
 * a default picture alike.
 */
#include "store/pack_selection/TableSelectionItem.h"

#include "app/logging/Logger.h"
#include "platform/system/Http.h"
#include "ui/pictures/PictureSources.h"

namespace tessel::store {

void BaseOfCustomableItem::Download(const QString& address) {
    toggle->SetInteractable(false);
    uiUpdater->SetState(UI_STATES::LOADING);
    const auto onAnswer = [this, address](const HttpResponse& answer) { OnDownloaded(address, answer); };
    // A picture, which may be handed over to a content host, and is only ever decoded as a bitmap.
    HttpTransfer::Send(
        {.url = QUrl(address), .maxBodyBytes = PictureSources::largestFileBytes, .mayLeaveTheHost = true},
        Guarded(this, onAnswer));
}

void BaseOfCustomableItem::OnDownloaded(const QString& address, const HttpResponse& answer) {
    // Handled before decoding, as the item removes itself and must not be used further.
    if (answer.status == 404) {
        Logger::LogInfo("HighlightImage is not exist at " + address);
        return Destroy();
    }
    const PictureSources::Frames picture = PictureSources::DecodeDownload(answer.body);
    // Only the first frame of an animated picture is shown.
    if (answer.IsSuccess() && !picture.images.isEmpty()) ShowReady(Sprite(picture.images.first()));
}

void BaseOfCustomableItem::ShowReady(const Sprite& sprite) {
    highlight->SetSprite(sprite);
    uiUpdater->SetState(UI_STATES::READY);
    toggle->SetInteractable(true);
}

}  // namespace tessel::store
