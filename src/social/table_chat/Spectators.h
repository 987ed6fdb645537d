#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "platform/sfs/Entities.h"
#include "ui/pictures/Photo.h"

namespace tessel::social {

/// The strip of the room's spectators above the chat log; it takes no room while nobody watches.
class Spectators : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, spectatorsRect);
    SCENE_REF(RecyclingList, spectatorScrollView);
    SCENE_STATE(bool, hasSpectators, SetHasSpectators, false);

public:
    const std::vector<sfs::UserPtr>& List() const { return spectators; }

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void UpdateSpectators();

    std::vector<sfs::UserPtr> spectators;
    Subscriptions listening;
};

}  // namespace tessel::social
