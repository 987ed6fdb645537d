/*
 * Serves as the handler of its own list widget, giving it the count and the rows on demand.
 * Accepting and rejecting both end in the removal of a row by the challenger's id.
 */
#pragma once

#include <map>

#include "social/challenges/ChallengeReceiveRow.h"
#include "ui/lists/PerformedItemList.h"
#include "ui/popovers/BaseOfPopover.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::social {

/// The public invitations that wait, in a list, at the table.
class ChallengeReceivePopover : public BaseOfPopover, public IItemListHandler {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PerformedItemList, performedItemList);
    SCENE_TEMPLATE(rowTemplate);
    /// By UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(Button, activateSettingsBtn);

public:
    // These numbers are the states of uiUpdater in the scene, so change them together.
    NESTED_ENUM(UI_STATES, NO_CHALLENGE = 0, READY = 1, ACTIVE_SETTINGS = 2);
    using Challenge = ChallengeReceiveRow::Challenge;

    int ItemCount() const override;
    QQuickItem* GetItem(int index) override;
    // The handler interface requires it, but there is nothing more to load here.
    void LoadItem() override {}
    void UpdateState();
    void RemoveItemByDbId(int dbId);
    void OnActiviteSettingsClicked();

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    std::vector<Challenge> PublicChallenges() const;
    void OnReceiveChallenge(const Challenge& challenge);
    // An accepted request carries the whole invitation, a rejected one the bare id, so the id is
    // taken from different places.
    void OnAccept(const AcceptChallengeRequest& request) { RemoveItemByDbId(request.receivedChallenge.challengerDbId); }
    void OnReject(const RejectChallengeRequest& request) { RemoveItemByDbId(request.challengerDbId); }
    Routine FillSoon();

    // A key keeps its invitation alive until the entry is erased. The row is not owned and may
    // turn null.
    std::map<Challenge, QPointer<ChallengeReceiveRow>> items;
    Subscriptions listening;
};

}  // namespace tessel::social
