/*
 * Declares the list row that WhoViewMenu creates per viewer, fills once through SetProfileView and
 * afterwards updates through its setters.
 */
#pragma once

#include "protocol/profiles/ProfileViewers.h"
#include "social/socializing/BaseOfSocializingItem.h"

namespace tessel {
class BuddyAddRemoveViewModel;
}

namespace tessel::social {

/// Someone who looked at the player's profile: how often, when last, and whether that is news.
class WhoViewItem : public BaseOfSocializingItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, countText);
    SCENE_REF(Button, goProfileBtn);

public:
    void SetProfileView(const std::shared_ptr<ProfileViewedViewModel>& view);
    const std::shared_ptr<ProfileViewedViewModel>& ProfileView() const { return profileView; }
    int Count() const { return count; }
    void SetCount(int value);
    void SetIsNew(bool isNew);
    void OnGoProfileBtnClicked();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void OnBuddyAdd(const BuddyAddRemoveViewModel& change);
    void OnBuddyRemove(const BuddyAddRemoveViewModel& change);

    // SetCount leaves this untouched, so after another visit Count() can be ahead of the viewCount
    // in here.
    std::shared_ptr<ProfileViewedViewModel> profileView;
    // Replaced by the view's own number as soon as SetProfileView runs.
    int count = 1;
};

}  // namespace tessel::social
