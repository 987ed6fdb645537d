#pragma once

#include "ui/navigation/BaseOfMenu.h"

namespace tessel {

/// The scoreboard of the open table. It makes way for the result when the game ends.
class ScoreBoardMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(bool, isOnline, SetIsOnline, false);

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;
};

}  // namespace tessel
