#pragma once

#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/buddies/RecentPlayed.h"
#include "social/recently_played/RecentPlayedItem.h"
#include "social/socializing/BaseNotificationMenu.h"

namespace tessel::social {

/// The players lately met at a table, asked of the server at most every half minute.
class RecentPlayedMenu : public BaseNotificationMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RecyclingList, infinityScrollView);
    /// By UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(Button, linkAccountBtn);
    /// On the note that the list did not come.
    SCENE_REF(Button, retryButton);

public:
    NESTED_ENUM(UI_STATES, EMPTY = 0, LINK_ACCOUNT = 1, READY = 2, LOADING = 3);
    static constexpr double requestFrequency = 30.0;

    UI_STATES State() const { return UI_STATES(uiUpdater->State()); }

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateState();
    void OnRecentPlayed();
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void OnLinkAccountClicked();
    /// Also on the note, when the answer did not come: the next look asks again.
    void AskAgain() {
        isAwaitingAnswer = false;
        UpdateState();
    }

    /// Real seconds since start-up; 0 before the first request.
    double lastRequestTime = 0;
    /// A request is out, so the list the account holds is out of date.
    bool isAwaitingAnswer = false;
    /// What the rows show.
    std::shared_ptr<RecentPlayedViewModel> shownList;
    Subscriptions listening;
};

}  // namespace tessel::social
