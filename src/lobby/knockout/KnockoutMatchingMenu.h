#pragma once

#include "ui/navigation/BaseOfMenu.h"
#include "ui/pictures/Photo.h"

namespace tessel {
class KnockoutMatchedResponse;
class LeaveKnockoutQueueResponse;
class UserVariableUpdateViewModel;
}  // namespace tessel

namespace tessel::lobby {

/// One seat of the coming table.
class UserMatchData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, photo);
    SCENE_REF(QQuickItem, parentItem);

public:
    Photo* GetPhoto() const { return photo; }
    QQuickItem* Parent() const { return parentItem; }
};

/// Waits a moment, queues for the next stage's table and shows the rivals once the server has found them.
class KnockoutMatchingMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    /// The first is the player's own.
    SCENE_LIST(UserMatchData, profiles);
    /// Shown while searching.
    SCENE_LIST(QQuickItem, closeObjs);
    SCENE_VALUE(float, waitToSendJoinRequest, 3);
    SCENE_STATE(bool, isMatched, SetIsMatched, false);

public:
    /// Leaves the queue first once it was joined; does nothing after a match.
    void ReturnPreviousMenu() override;

    bool JoinRequestSend() const { return joinRequestSend; }
    bool IsLeaveRequest() const { return isLeaveRequest; }

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    Routine SendJoinRequest(float delay);
    void OnLeaveKnockoutQueue(const LeaveKnockoutQueueResponse& answer);
    void OnKnockoutMatched(const KnockoutMatchedResponse& answer);
    void OnUserVariableUpdate(const UserVariableUpdateViewModel& update);

    bool joinRequestSend = false;
    bool isLeaveRequest = false;
    bool izIrarado = false;
    Subscriptions listening;
};

}  // namespace tessel::lobby
