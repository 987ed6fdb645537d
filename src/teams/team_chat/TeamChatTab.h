#pragma once

#include "app/localization/LocalizationText.h"
#include "app/timers/Timer.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/teams/TeamChatMessages.h"
#include "social/bubbles/BaseOfBubbleMessaging.h"
#include "ui/states/UIImageGroup.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabItem.h"

namespace tessel {
class CreateTeamAidViewModel;
class SendTeamAidViewModel;
class UserVariableUpdateViewModel;
}  // namespace tessel

namespace tessel::teams {

/// One place of a chip-aid request: empty, or filled by a team mate's help.
class AidCell : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, aidAmountText);
    SCENE_REF(Picture, cellImage);
    /// An empty cell, then a filled one.
    SCENE_VALUE(QStringList, stateSprites);
    SCENE_STATE(bool, isFilled, SetIsFilled, false);

public:
    void Setup(const QString& aidAmount, bool isAid);
    void ChangeState(bool isAid);
    bool IsFilled() const { return isFilled; }
};

/// A line of team chat about who joined, left, or changed role.
class TeamInformChatItem : public social::BaseOfMessageItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, updateText);
    /// By TeamInformType.
    SCENE_REF(UIImageGroup, updateImageGroup);

public:
    void Configure(const TeamChatViewModel& chat);
};

/// A member's request for chips, with a cell for each team mate who may help.
class TeamAskChipMessageItem : public social::BaseOfMessageItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, helpAndEarnBtn);
    SCENE_TEMPLATE(chipAidCounterGO);
    SCENE_REF(QQuickItem, contentTrans);
    SCENE_REF(LocalizationText, askChipLocTxt);
    SCENE_REF(LocalizationText, helpAndLearnText);
    SCENE_STATE(bool, isOwn, SetIsOwn, false);

public:
    static int AidCapacity();
    void SetData(const std::shared_ptr<TeamAidViewModel>& aid);
    const QList<QPointer<AidCell>>& Cells() const { return cells; }

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void CreateAidCells(const QString& amount);
    void ConfigureAidCells(int collected);
    void OnHelpAndEarnClicked();

    QList<QPointer<AidCell>> cells;
    std::shared_ptr<TeamAidViewModel> aidViewModel;
    Subscriptions listening;
};

/// The bubble list of team chat, which also shows system lines and chip-aid requests.
class TeamBubbleMessaging : public social::BaseOfBubbleMessaging {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(askChipTemplate);
    SCENE_TEMPLATE(updateMsgTemplate);

public:
    void AddItem(const ITeamChatData& entry);

protected:
    void CreatePools() override;

private:
    void AddTeamInformMessage(const TeamChatViewModel& line);
    void AddAid(const TeamAidViewModel& aid);
    /// A full pool gives back its oldest row.
    template <class Row>
    Row* Take(ObjectPool& pool);

    std::optional<ObjectPool> askChipPool;
    std::optional<ObjectPool> updateMsgPool;
};

/// The team's page of the chat screen: its history, what is pushed while it shows, and asking for chips.
class TeamChatTab : public UITabItem, public social::IBubbleMessaging {
    Q_OBJECT
    QML_ELEMENT
    /// By UIState.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    /// By FooterState.
    SCENE_REF(UIUpdaterByState, footerUpdater);
    SCENE_REF(tessel::teams::TeamBubbleMessaging, bubbleMessaging);
    SCENE_REF(Button, askChipButton);
    SCENE_REF(LocalizationText, levelBarrierLocalizationText);
    SCENE_REF(Label, remainingAskChipTimeText);
    SCENE_REF(QQuickItem, remainingAskChipTimeObject);
    SCENE_REF(Button, joinButton);
    /// On the note that the history did not come.
    SCENE_REF(Button, retryButton);

public:
    NESTED_ENUM(UIState, READY = 0, NO_TEAM = 1, LOADING = 2);
    NESTED_ENUM(FooterState, READY = 0, MUTED = 1, LEVEL = 2, LOGIN = 3, DEACTIVE = 4);

    /// The chat screen on this page.
    static void OpenTeamChat();

    void SendMessage(const QString& message, int messageCount) override;
    void OnAskChipButtonClicked();
    void OnJoinClicked();
    UIState State() const { return UIState(uiUpdater->State()); }

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateState();
    void LoadHistory();
    void UpdateFooterState();
    void UpdateAskChipButton();
    void OnAidCreated(const CreateTeamAidViewModel& answer);
    void OnTeamAidSent(const SendTeamAidViewModel& answer);
    void OnTeamChatReceived(const std::shared_ptr<TeamChatViewModel>& line);
    void OnTeamChatHistoryReceived() { UpdateState(); }
    void OnRemainingTimeElapsed(const Timer& timer);
    void OnRemainingTimeOver() { UpdateAskChipButton(); }
    void OnTeamAidReceived(const std::shared_ptr<TeamAidViewModel>& aid);
    void OnUserVariableUpdate(const UserVariableUpdateViewModel& update);

    Timer askChipRemainingTimer;
    Subscriptions listening;
};

}  // namespace tessel::teams
