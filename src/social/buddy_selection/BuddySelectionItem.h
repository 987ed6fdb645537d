/*
 * A row that keeps its buddy and a callback together, so a press can report the choice without
 * asking the list which row it was.
 */
#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "protocol/buddies/TesselBuddy.h"
#include "ui/pictures/Photo.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::social {

/// One buddy to pick.
class BuddySelectionItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, nameText);
    SCENE_REF(Label, levelText);
    SCENE_REF(Photo, photo);
    /// 1 online, 2 offline.
    SCENE_REF(UIUpdaterByState, userState);
    SCENE_REF(Button, selectButton);

public:
    using OnSelected = std::function<void(const std::shared_ptr<TesselBuddy>&)>;

    // The buddy must not be null, as its fields are read at once. The callback may be empty.
    void SetArg(const std::shared_ptr<TesselBuddy>& shown, OnSelected onSelected);
    // Touches the online mark alone, so presence can change without filling the row again.
    void SetIsOnline(bool isOnline) { userState->SetState(isOnline ? 1 : 2); }
    void SelectBtnClicked();
    const std::shared_ptr<TesselBuddy>& Buddy() const { return buddy; }

protected:
    void OnCreated() override { selectButton->OnClick.AddListener(this, &BuddySelectionItem::SelectBtnClicked); }

private:
    // Shared, so the buddy outlives its removal from the account while the row exists.
    std::shared_ptr<TesselBuddy> buddy;
    OnSelected onSelected;
};

}  // namespace tessel::social
