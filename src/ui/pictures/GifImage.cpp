/*
 * Turns an address into a sprite by one of three routes: packaged art, a catalogue asset or a web
 * download. SetAssetUrl drops the previous load and picks the route. Files and downloads are
 * decoded through Tasks, and their results meet in Complete, which shows the sprite, starts
 * another attempt or gives up. Packaged art bypasses Complete, so it is not tried again. Pending
 * work hangs on `load`, which Clear resets, so a new address needs no other way to cancel the old
 * one.
 */
#include "ui/pictures/GifImage.h"

#include <QCache>

#include "app/GameManager.h"
#include "platform/system/AssetCatalogue.h"
#include "platform/system/Http.h"
#include "platform/system/Later.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"
#include "platform/system/Tasks.h"

namespace tessel {
namespace {

using PictureSources::Frames;

constexpr float fadeSeconds = 0.7f;
constexpr double delaySeconds = 0.1;
constexpr qint64 timeoutMs = 8000;
constexpr double askedSizeFactor = 1.5;

/// The downloads that images share, by address. Bounded, since each address a run meets would stay otherwise: a list of
/// strangers names hundreds, and a server may send any picture up to the kept size for each.
constexpr qsizetype cachedDownloadBytes = 32 << 20;
// The cost of an entry is the size of its decoded pixels, not of the file. At four bytes a pixel a
// 512 by 512 picture costs 1,048,576 bytes, so 32 of them fill the cache.
struct DownloadCache : QCache<QString, Sprite> {
    DownloadCache() : QCache(cachedDownloadBytes) {}
};
PerRun<DownloadCache> cachedSprites;

bool IsPicture(const CatalogueAsset& asset) {
    return !asset.path.endsWith(".wav") && !asset.path.endsWith(".json");
}

/// The app's own art counts as part of the catalogue, under keys such as "emoji/smile.bundle".
Sprite ArtOfKey(QString key) {
    return PictureSources::Packaged("Textures/" + key.remove(GifImage::BUNDLE_POSTFIX));
}

}  // namespace

void GifImage::Load(const QString& bundleName, const QString& assetName, bool forceBundle) {
    isForceBundle = forceBundle;
    bundleAssetName = assetName;
    SetAssetUrl(bundleName);
}

void GifImage::SetAssetUrl(QString value) {
    // A repeat of the current address loads nothing: a finished download is reported again, and
    // one under way will report by itself. A failed address was cleared by GiveUp, so asking for
    // it again does start a load.
    if (!value.isEmpty() && value == assetUrl) {
        if (lastAssetSuccess) OnDownloadComplete.Execute(true);
        return;
    }
    Clear();
    SetImageAlpha(0);
    SetImageColor(Qt::white);
    assetUrl = std::move(value);
    // An empty address ends like a failed load: the default sprite or the RETRY state, and
    // listeners hear false.
    if (assetUrl.isEmpty()) return GiveUp();

    SetUiState(UI_STATE::LOADING);
    lastAssetSuccess = false;
    if (assetUrl.contains(RESOURCE_PREFIX)) return LoadPackaged();
    load = std::make_unique<Tracked>();
    StartAttempt();
}

void GifImage::SetImageColor(const QColor& color) {
    photoImage->SetColor(color.rgb());
}

void GifImage::SetImageAlpha(float alpha) {
    // Without the fade nothing would bring the alpha back to 1, so it is left alone.
    if (animatePhotoColor) photoImage->SetAlpha(alpha);
}

void GifImage::OnActivated() {
    // Frames can outlast a deactivation under ON_DESTROY. They then start again from the first
    // one, unless `animator` still holds a routine.
    if (animation.images.size() > 1 && !animator) animator = StartCoroutine(PlayFrames());
    if (std::exchange(isWaitingForActivation, false)) Download();
}

void GifImage::OnDeactivated() {
    if (!GameManager::IsApplicationQuit() && photoDestroyTime == PhotoDestoryTime::ON_DISABLE) Clear();
}

void GifImage::LoadPackaged() {
    // "RESOURCE_avatars/3" becomes "Textures/avatars/3". The address is copied first, because
    // `remove` edits the string in place.
    const Sprite sprite = PictureSources::Packaged("Textures/" + QString(assetUrl).remove(RESOURCE_PREFIX));
    sprite ? ShowSprite(sprite) : GiveUp();
}

void GifImage::StartAttempt() {
    isForceBundle || assetUrl.contains(BUNDLE_POSTFIX) ? LoadFromCatalogue() : Download();
}

void GifImage::LoadFromCatalogue() {
    AssetCatalogue::Load(assetUrl, load.get(), [this](const AssetCatalogue::Assets& assets) {
        if (assets.empty()) return Complete(ArtOfKey(assetUrl));
        // A lone asset is taken whatever its name. Among several, only the one named
        // `bundleAssetName` will do, and no match counts as a failed attempt.
        const auto asset =
            assets.size() == 1 ? assets.begin() : std::ranges::find(assets, bundleAssetName, &CatalogueAsset::name);
        if (asset == assets.end()) return Complete({});
        if (!IsPicture(*asset)) return Log::Error("Bundle does not contain what you expect!");
        Tasks::Run(
            load.get(), [path = asset->path] { return PictureSources::DecodeFile(path); },
            [this](const Frames& frames) { CompleteWithFrames(frames); });
    });
}

// The width serves for both sides: a picture 75 wide asks for int(112.5), so
// "width=112&height=112". The result is also the cache key, so the same photo at another size is a
// separate entry.
QString GifImage::SizedAddress() const {
    if (photoSizeType == SIZE_TYPE::DEFAULT) return assetUrl;
    const int side = photoSizeType == SIZE_TYPE::FIT_RECT_SIZE ? int(photoImage->width() * askedSizeFactor) : photoSize;
    // An address may already carry a query, as photo addresses often do.
    return assetUrl + (assetUrl.contains('?') ? '&' : '?') + QString("width=%1&height=%1").arg(side);
}

void GifImage::Download() {
    const QString address = SizedAddress();
    const QUrl url(address);
    // Looked up before the checks below, so a cached picture shows at once even on an inactive
    // image. The sprite is copied, since the cache owns its object and may delete it on a later
    // insert.
    if (const Sprite* cached = cachedSprites->object(url.toString())) return Complete(Sprite(*cached));
    if (!url.isValid() || url.isRelative()) Log::Error(address);
    if (!PictureSources::IsWebAddress(url)) return Complete({});

    if (!IsActiveInScene()) {
        isWaitingForActivation = true;
    } else if (useDelay) {
        // A Clear within this delay resets `load`, and then no request is sent at all.
        Later::After(delaySeconds, load.get(), [this, url] { Send(url); });
    } else {
        Send(url);
    }
}

void GifImage::Send(const QUrl& url) {
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs;
    request.maxBodyBytes = PictureSources::largestFileBytes;
    // Photo addresses commonly hand over to a content host. What comes is only ever decoded as a bitmap.
    request.mayLeaveTheHost = true;
    // Keeps the address that was asked for, in the same form in which Download looks it up; the
    // address after a redirect would not be found there.
    const auto decode = [this, address = url.toString()](const HttpResponse& response) {
        if (!response.IsSuccess()) return Complete({});
        Tasks::Run(
            load.get(), [bytes = response.body] { return PictureSources::DecodeDownload(bytes); },
            [this, address](const Frames& frames) { KeepDownload(address, frames); });
    };
    httpRequest = HttpTransfer::Send(request, Guarded(load.get(), decode));
}

void GifImage::KeepDownload(const QString& address, const Frames& frames) {
    if (frames.images.isEmpty()) return Complete({});
    const Sprite sprite(frames.images.first());
    if (canCacheImage) {
        cachedSprites->insert(address, new Sprite(sprite), frames.images.first().sizeInBytes());
    } else {
        // Remembered so that Clear can take it off the picture.
        downloadedSprite = sprite;
    }
    Complete(sprite);
}

void GifImage::CompleteWithFrames(const Frames& frames) {
    if (frames.images.size() > 1) {
        animation = frames;
        animator = StartCoroutine(PlayFrames());
    }
    // `value(0)` gives a null image when decoding yielded no frames, where `first()` needs a list
    // that is not empty.
    Complete(Sprite(frames.images.value(0)));
}

void GifImage::Complete(const Sprite& sprite) {
    if (sprite) {
        lastAssetSuccess = true;
        ShowSprite(sprite);
        OnDownloadComplete.Execute(true);
    } else if (!defaultSprite && ++downloadRetriedCount < retryDownloadPhotoCount) {
        StartAttempt();
    } else {
        GiveUp();
    }
}

void GifImage::GiveUp() {
    lastAssetSuccess = false;
    assetUrl.clear();
    if (defaultSprite) {
        // This leaves the state at READY, although listeners are told false below.
        ShowSprite(defaultSprite);
    } else {
        photoImage->SetOverrideSprite({});
        SetUiState(UI_STATE::RETRY);
    }
    OnDownloadComplete.Execute(false);
}

void GifImage::ShowSprite(const Sprite& sprite) {
    photoImage->SetOverrideSprite(sprite);
    if (useNativeSize) photoImage->SetNativeSize();
    // A fade of the picture itself, so that it waits while the photo is hidden, as a seat's blurred photo is.
    if (animatePhotoColor) alphaAnim = Tweens::Fade(photoImage, 1, fadeSeconds);
    SetUiState(UI_STATE::READY);
    OnSpriteSet.Execute();
    OnSpriteSet.RemoveAllListeners();
}

Routine GifImage::PlayFrames() {
    for (qsizetype frame = 0;; frame = (frame + 1) % animation.images.size()) {
        photoImage->SetOverrideSprite(Sprite(animation.images[frame]));
        co_await WaitSeconds(animation.delaysMs[frame] / 1000.0);
    }
}

void GifImage::SetUiState(UI_STATE value) {
    if (uiUpdater) uiUpdater->SetState(value);
}

void GifImage::Clear() {
    // The routine indexes `animation` and divides by its size, so it has to stop before the frames
    // go.
    animator.Stop();
    animation = {};
    // Only a download kept outside the cache is taken off here. Other sprites stay on the picture
    // until something replaces them.
    if (std::exchange(downloadedSprite, {})) photoImage->SetOverrideSprite({});
    alphaAnim.Kill();
    // Reset before the abort, so that a failure reported by the aborted transfer cannot start
    // another attempt.
    load.reset();
    if (const auto transfer = std::exchange(httpRequest, {})) transfer->Abort();
    assetUrl.clear();
    downloadRetriedCount = 0;
    isWaitingForActivation = false;
}

}  // namespace tessel
