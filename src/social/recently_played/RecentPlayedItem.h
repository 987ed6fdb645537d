#pragma once

#include "protocol/buddies/RecentPlayed.h"
#include "social/socializing/BaseOfSocializingItem.h"

namespace tessel {
class BuddyAddRemoveViewModel;
class BuddyRequestViewModel;
}  // namespace tessel

namespace tessel::social {

/// A player lately met at a table, with a way to become buddies and to compare statistics.
class RecentPlayedItem : public BaseOfSocializingItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, gameTypeLocText);
    SCENE_REF(Button, addBuddyBtn);
    SCENE_REF(Button, acceptBtn);
    SCENE_REF(Button, statsBtn);
    SCENE_REF(Label, chipText);
    /// 0 the add button, 1 the accept button.
    SCENE_REF(UIUpdaterByState, addBuddyStates);

public:
    void SetPlayer(RecentPlayedPlayer* value);
    int BuddyRequestId() const { return buddyRequestId; }

    void OnAddBuddyBtnClicked();
    void OnAcceptBtnClicked();
    void OnStatsBtnClicked();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void OnBuddyAdd(const BuddyAddRemoveViewModel& change);
    void OnFriendRequest(const std::shared_ptr<BuddyRequestViewModel>& request);

    /// Owned by the account's last list, which outlives the rows' showing.
    RecentPlayedPlayer* player = nullptr;
    int buddyRequestId = 0;
};

}  // namespace tessel::social
