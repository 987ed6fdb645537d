#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/scene/widgets/Label.h"
#include "ui/pictures/AdaptiveIcon.h"
#include "ui/pictures/Photo.h"

namespace tessel::social {

/// The base of every row of a conversation: who wrote it, with their photo and badges.
class BaseOfMessageItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetIsPhotoEnable(bool isShown) { Scene::SetActive(photo, isShown); }
    /// Without `ownerId` a tap on the photo opens nothing.
    void SetPhotoURL(const QString& url, std::optional<int> ownerId, const QString& badgeUrl,
                     const QString& chatBadgeUrl);
    void SetUserName(const QString& playerName, bool isActive);
    bool IsCustomMessage() const { return isCustomMessage; }

    int DbId = 0;
    /// -1 for a message that has none.
    int MessageId = -1;

protected:
    SCENE_REF(Label, nameText);
    SCENE_OPTIONAL(Photo, photo);
    SCENE_OPTIONAL(AdaptiveIcon, chatBadge);
    SCENE_STATE(bool, isCustomMessage, SetIsCustomMessage, false);
};

}  // namespace tessel::social
