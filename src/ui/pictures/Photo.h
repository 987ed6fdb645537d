#pragma once

#include "platform/scene/widgets/Button.h"
#include "ui/pictures/AdaptiveIcon.h"

namespace tessel {

class TesselBuddy;
class UserParser;
class UserVariableUpdateViewModel;

namespace sfs {
class User;
}

/// A player's picture and badge. A tap opens the owner's mini profile.
class Photo : public GifImage {
    Q_OBJECT
    QML_ELEMENT
    /// The badge is made the first time one is given, as most photos never show one; or at once, for a photo that
    /// must make nothing later, as a pooled chat bubble's.
    SCENE_VALUE(bool, makesBadgeAtOnce, false);
    SCENE_OPTIONAL(Button, button);
    /// Whether a tap would open a profile.
    SCENE_STATE(bool, hasOwner, SetHasOwner, false);

public:
    void SetArgs(const QString& photoUrl, std::optional<int> ownerId = {}, const QString& badgeUrl = {},
                 const QString& badgeName = "Badge");
    /// No user changes nothing.
    void SetArgs(const std::shared_ptr<sfs::User>& user);
    void SetArgs(const UserParser& userParser);
    void SetArgs(const TesselBuddy& tesselBuddy);
    void SetArgs(const Photo& photo);
    /// Shows the signed-in player, and follows their badge until the photo is deactivated or given to someone else.
    void SetMyPhoto();
    void OnPhotoClicked();

    const Sprite& CurrentSprite() const { return photoImage->ShownSprite(); }
    /// Null until a badge was first given.
    AdaptiveIcon* Badge() const { return badge; }
    std::optional<int> DbId() const { return dbId; }

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void OnUserVariableUpdate(const UserVariableUpdateViewModel& update);
    void ShowBadge(const QString& badgeUrl, const QString& badgeName);
    void MakeBadge();

    QPointer<AdaptiveIcon> badge;
    std::optional<int> dbId;
    Subscriptions listening;
};

}  // namespace tessel
