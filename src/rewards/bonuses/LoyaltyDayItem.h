/*
 * Declares the view of a single day, which is refilled through SetIndex each time the pool hands
 * it out.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/rewards/DailyReward.h"

namespace tessel::rewards {

/// One day of the loyalty strip.
class LoyaltyDayItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, dayText);
    SCENE_REF(Label, chipValue);
    SCENE_REF(Picture, chipImage);
    // Ordered by day; a list shorter than the ladder is allowed, and an empty one leaves the
    // picture unchanged.
    SCENE_VALUE(QStringList, chipIcons);
    SCENE_VALUE(QColor, todayChipColor);
    SCENE_VALUE(QColor, afterChipColor);
    /// BEFORE_DAY, DAY.
    SCENE_STATE(int, itemState, SetItemState, 1);
    // Separate from itemState, where today and the later days share the value DAY.
    SCENE_STATE(bool, isToday, SetIsToday, false);
    SCENE_STATE(bool, showsChips, SetShowsChips, true);

public:
    NESTED_ENUM(ITEM_STATE, BEFORE_DAY = 0, DAY = 1);

    void SetIndex(int index, const DailyRewardViewModel& record);
    int Index() const { return index; }
    bool IsToday() const { return isToday; }

private:
    int index = 0;
};

}  // namespace tessel::rewards
