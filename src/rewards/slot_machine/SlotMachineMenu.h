#pragma once

#include <deque>

#include "platform/scene/animation/ParticleEmitter.h"
#include "protocol/chat/InformerMessages.h"
#include "protocol/mini_games/SlotMachineMessages.h"
#include "rewards/mini_games/BaseOfMiniGameMenu.h"
#include "rewards/slot_machine/SlotMachineManager.h"
#include "rewards/slot_machine/SlotMachinePayoffPopovers.h"
#include "rewards/slot_machine/SlotMachineSpinButton.h"
#include "ui/highlights/SequenceHighlight.h"
#include "ui/pictures/Photo.h"
#include "ui/products/BetController.h"

namespace tessel::rewards {

NAMED_ENUM(UPPER_INFO_STATE, DEFAULT = 0, OTHERS_BIG_WIN = 1);

/// Three reels against the server: the player picks a stake and spins, and the reels stop one after another on what
/// the server drew. Other players' big wins pass through the band at the top.
class SlotMachineMenu : public BaseOfMiniGameMenu {
    Q_OBJECT
    QML_ELEMENT
    /// Reels by visible rows.
    SCENE_VALUE(QPointF, slotMatrix, 3, 3);
    /// In the order of the server's item ids.
    SCENE_LIST(tessel::rewards::SlotItemData, itemData);
    SCENE_REF(tessel::rewards::SlotMachineManager, slotMachineManager);
    SCENE_REF(BetController, betController);
    SCENE_REF(tessel::rewards::SlotMachineSpinButton, spinBtn);
    SCENE_REF(LocalizationText, resultLocText);
    SCENE_REF(ParticleEmitter, winParticle);
    SCENE_REF(Photo, photo);
    SCENE_REF(LocalizationText, infoText);
    /// Over UPPER_INFO_STATE.
    SCENE_REF(UIUpdaterByState, upperInfoState);
    SCENE_REF(SceneNode, upperInfoPartCG);
    SCENE_REF(SceneNode, myBigWinGO);
    SCENE_REF(Label, myBigWinRewardText);
    SCENE_REF(tessel::rewards::SlotMachinePayoffPopovers, infoPopovers);
    SCENE_REF(Button, infoBtn);
    SCENE_REF(Button, leaderboardBtn);
    /// The tour's four steps on this screen: the stake, changing it, the spin and the hold.
    SCENE_REF(SequenceHighlightStack, tutorialStack);

public:
    SequenceHighlightStack& TutorialStack() const { return *tutorialStack; }
    static constexpr int bigSoundCoefficient = 40;

    bool IsRunning() const override { return slotMachineManager->IsRunning() || !buttonsActive; }
    /// The stake on the stepper.
    qint64 Bet() const;
    const std::vector<int>& WinnerIDs() const { return winnerIDs; }
    /// The reels' target pictures for the server's stop positions, or nothing when one names no picture.
    std::optional<std::vector<int>> TargetsOf(const SlotMachineResponseViewModel& answer) const;

    Event<> OnRestartMacAfterResult;

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

    QString SoundPrefix() const override { return "MiniGames/SlotMachine/"; }
    std::unique_ptr<AbstractSFSZoneRequest> ConfigRequest() const override;
    std::unique_ptr<BaseOfMiniGamePlayRequest> PlayRequest() const override;
    void OnConfig(const std::shared_ptr<BaseOfMiniGameConfigViewModel>& config) override;
    void OnResponse(const std::shared_ptr<BaseOfMiniGameResponseViewModel>& response) override;
    void SetButtonStatus(bool gameButtonsOn, bool headerButtons) override;
    void UpdateChip() override;
    using BaseOfMiniGameMenu::UpdateChip;

private:
    const SlotMachineConfigViewModel* Config() const;
    void OnSlotMachineConfig(const std::shared_ptr<SlotMachineConfigViewModel>& config);
    void OnRunSlotMachine(const std::shared_ptr<SlotMachineResponseViewModel>& answer);
    void OnWinnerNotify(const BaseOfInformerResponse& push);
    void OnBetChange(int index, qint64 amount);
    void OnSlotStopping(int n);
    void OnSlotMachineOnComplete();
    void OnInfoBtnClicked();
    void OnLeaderboardBtnClicked();
    void TryToShowWinner();
    Routine RunSlotMachineCoroutine();
    Routine BigWinCoroutine();

    std::vector<int> winnerIDs;
    std::deque<std::shared_ptr<SlotWinner>> winners;
    Subscriptions listening;
    bool isWinnerShow = false;
};

}  // namespace tessel::rewards
