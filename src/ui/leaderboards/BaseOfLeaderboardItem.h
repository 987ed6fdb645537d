#pragma once

#include "platform/scene/widgets/Label.h"
#include "ui/pictures/Photo.h"
#include "ui/products/ProductItemComponent.h"

namespace tessel {

class LeaderboardPerson;
class LeaderboardRewardViewModel;
class SetLeaderBoardViewModel;

/// One place of a leaderboard: who holds it, and its prize.
class BaseOfLeaderboardItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, levelText);
    SCENE_REF(Label, nameText);
    SCENE_REF(Label, chipText);
    SCENE_LIST(Label, rankText);
    SCENE_REF(Photo, photo);
    SCENE_REF(ProductItemComponent, rewardComp);

public:
    virtual void LoadItem(const SetLeaderBoardViewModel& leaderboard, int index);

protected:
    virtual void SetPerson(const LeaderboardPerson& person);
    /// Null for a place without a prize.
    virtual void SetReward(const LeaderboardRewardViewModel* reward);

    int DbId() const { return dbId; }
    bool HasReward() const { return rewardComp->IsActiveSelf(); }

private:
    int dbId = 0;
};

}  // namespace tessel
