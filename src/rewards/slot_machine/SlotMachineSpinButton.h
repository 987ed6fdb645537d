#pragma once

#include "rewards/mini_games/AutoActionButton.h"

namespace tessel::rewards {

class SlotMachineMenu;

/// The slot machine's spin button. It stays in the repeat after each result while the app is in front and the
/// balance covers the stake.
class SlotMachineSpinButton : public AutoActionButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnAppPause(bool isPaused) override;
    bool StateUpdateCheck() override;
    void SetSpinTextKeys(STATES target) override;
    void OpenStore() override;

private:
    SlotMachineMenu& Menu() const;
    void OnRestartMacAfterResult();
};

}  // namespace tessel::rewards
