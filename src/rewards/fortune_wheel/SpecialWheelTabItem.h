/*
 * Declares the special wheel's tab, which adds a store state, a product id and the opening
 * balances to the common wheel tab and overrides its hooks with the special wheel's data.
 */
#pragma once

#include "rewards/fortune_wheel/BaseOfWheelTabItem.h"

namespace tessel::rewards {

class DisplayChancePopover;

/// The special wheel, whose spins are bought in the store and credited by the server.
class SpecialWheelTabItem : public BaseOfWheelTabItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, priceText);
    SCENE_REF(Button, infoBtn);
    SCENE_REF(Button, retryBtn);
    SCENE_REF(tessel::rewards::DisplayChancePopover, chancesPopover);
    /// Loading, ready, nothing on sale, failed.
    SCENE_STATE(int, storeState, SetStoreState, 0);

public:
    // `storeState` holds these values as plain integers and starts at 0, so a new tab is LOADING
    // until UpdatePage decides otherwise.
    NESTED_ENUM(STORE_STATE, LOADING = 0, READY = 1, NO_PRODUCT = 2, FAILED = 3);

    void OnSpinBtnClicked() override;
    void OnInfoBtnClicked();
    // True allows a new load after a failure; OnStoreLoaded passes false, so a failed load ends in
    // FAILED.
    void OnRetryButtonClicked() { UpdatePage(true); }

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;
    void UpdateSpinButton() override;
    void SendRunRequest() override;
    FortuneWheelItems ItemData() const override;
    qint64 RemainingTime() const override;
    QString ChangedVariable() const override { return "next_spin_time_of_special_wheel"; }
    bool HasWheel() const override;
    void OnRewardClaimed() override;

private:
    void UpdatePage(bool autoLoad);
    void OnAnswer(const std::shared_ptr<RunFortuneWheelResponseIAP>& answer) { OnRunFortuneWheelResponse(answer); }
    void OnBoughtSpin(const UserVariableUpdateViewModel& update);
    void OnStoreLoaded() { UpdatePage(false); }
    void ShowPrize();

    // Empty until UpdatePage has found the store loaded; a press in the BUY state purchases
    // nothing while it is empty.
    QString productId;
    // The chips held when the tab was shown, not the current ones; `startTesselMoney` follows the
    // same rule.
    qint64 startChip = 0;
    qint64 startTesselMoney = 0;
};

}  // namespace tessel::rewards
