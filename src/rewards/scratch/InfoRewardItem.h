#pragma once

#include "app/localization/LocalizationText.h"
#include "protocol/mini_games/ScratchAndWinMessages.h"

namespace tessel::rewards {

/// A line of a card's prize list: the prize and how many times in a hundred cards it comes.
class InfoRewardItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, valueText);
    SCENE_REF(LocalizationText, probabilityText);

public:
    void SetData(const ScratchAndWinConfigViewModel::Item& item);
};

}  // namespace tessel::rewards
