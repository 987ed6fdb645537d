#pragma once

#include "platform/scene/animation/Tween.h"
#include "platform/scene/widgets/Picture.h"
#include "ui/pictures/PictureSources.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {

class HttpTransfer;

/// Shows the picture at an address: packaged art ("RESOURCE_avatars/3"), an entry of the catalogue ("name.bundle"),
/// which may be animated, or a download. It fades the picture in and tries a failed load again.
class GifImage : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(PhotoDestoryTime, ON_DISABLE, ON_DESTROY);
    NESTED_ENUM(SIZE_TYPE, FIT_RECT_SIZE, USE_PHOTO_SIZE, DEFAULT);
    enum class UI_STATE { LOADING, READY, RETRY };

    static constexpr QLatin1String RESOURCE_PREFIX{"RESOURCE_"};
    static constexpr QLatin1String BUNDLE_POSTFIX{".bundle"};

    /// Empty again after a failed load.
    const QString& AssetUrl() const { return assetUrl; }
    /// A download asked of an inactive image starts when it is activated.
    void SetAssetUrl(QString value);
    /// `forceBundle` stays in force for later addresses.
    void Load(const QString& bundleName, const QString& assetName, bool forceBundle = true);

    bool IsForceBundle() const { return isForceBundle; }
    void SetIsForceBundle(bool isForced) { isForceBundle = isForced; }
    const QString& BundleAssetName() const { return bundleAssetName; }
    void SetBundleAssetName(const QString& name) { bundleAssetName = name; }
    /// Shown instead of trying again.
    void SetDefaultSprite(const Sprite& sprite) { defaultSprite = sprite; }

    Picture* PhotoImage() const { return photoImage; }
    /// Keeps the alpha.
    void SetImageColor(const QColor& color);
    virtual void SetImageAlpha(float alpha);

    /// Whether a picture came. Not raised for packaged art that exists.
    Event<bool> OnDownloadComplete;
    /// Raised once; its listeners are then dropped.
    Event<> OnSpriteSet;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override { Clear(); }

    SCENE_REF(Picture, photoImage);

private:
    SCENE_ENUM(PhotoDestoryTime, photoDestroyTime, PhotoDestoryTime::ON_DISABLE);
    SCENE_ENUM(SIZE_TYPE, photoSizeType, SIZE_TYPE::FIT_RECT_SIZE);
    SCENE_VALUE(int, photoSize, -1);
    SCENE_VALUE(bool, useNativeSize, false);
    SCENE_VALUE(bool, animatePhotoColor, true);
    /// Follows UI_STATE.
    SCENE_OPTIONAL(UIUpdaterByState, uiUpdater);
    SCENE_VALUE(int, retryDownloadPhotoCount, 3);
    SCENE_VALUE(bool, canCacheImage, false);
    SCENE_VALUE(bool, useDelay, false);

    void LoadPackaged();
    void StartAttempt();
    void LoadFromCatalogue();
    void Download();
    QString SizedAddress() const;
    void Send(const QUrl& url);
    void KeepDownload(const QString& address, const PictureSources::Frames& frames);

    /// No sprite counts as a failed attempt.
    void Complete(const Sprite& sprite);
    void CompleteWithFrames(const PictureSources::Frames& frames);
    void GiveUp();
    void ShowSprite(const Sprite& sprite);
    Routine PlayFrames();
    void SetUiState(UI_STATE value);
    void Clear();

    QString assetUrl;
    QString bundleAssetName;
    Sprite defaultSprite;
    /// A download that is not in the shared cache.
    Sprite downloadedSprite;
    PictureSources::Frames animation;
    RoutineHandle animator;
    Tween alphaAnim;
    std::shared_ptr<HttpTransfer> httpRequest;
    /// Lives as long as the current address is wanted, so that late answers for an earlier one lapse.
    std::unique_ptr<Tracked> load;
    int downloadRetriedCount = 0;
    bool isForceBundle = false;
    bool lastAssetSuccess = false;
    bool isWaitingForActivation = false;
};

}  // namespace tessel
