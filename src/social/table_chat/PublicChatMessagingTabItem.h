/*
 * Declares the chat tab, whose state falls into two parts: the log, held as a markup string, and
 * the footer, a single FOOTER_STATES value. The subscriptions, the countdown and the log live from
 * OnShow to OnHide, while the button handlers are added once in OnCreated.
 */
#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/ScrollView.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabItem.h"

namespace tessel {
class UserVariableUpdateViewModel;
class PublicChatViewModel;
namespace lobby {
class SettingsMenuHelper;
}
}  // namespace tessel

namespace tessel::social {

class PublicChatController;

/// The table's chat log with its input line, or the reason why the player cannot write.
class PublicChatMessagingTabItem : public UITabItem {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("lobby/settings/SettingsMenuHelper.h")
    SCENE_REF(InputField, messageInputField);
    SCENE_REF(Button, sendButton);
    SCENE_REF(Button, activateButton);
    SCENE_REF(Button, linkButton);
    // The log's limit in characters, tags included, not in messages.
    SCENE_VALUE(int, maxTextSize, 60000);
    SCENE_REF(Label, messageText);
    SCENE_REF(ScrollView, scrollRect);
    SCENE_REF(Label, myMutedText);
    // Colours by seat: the entry at index 0 belongs to player id 1.
    SCENE_VALUE(QVariantList, playerColors);
    SCENE_VALUE(QColor, spectatorColor);
    SCENE_VALUE(QColor, defaultColor);
    SCENE_REF(tessel::lobby::SettingsMenuHelper, settingsMenuHelper);
    /// By FOOTER_STATES.
    SCENE_REF(UIUpdaterByState, footerUpdater);
    SCENE_STATE(bool, isLogEmpty, SetIsLogEmpty, true);

public:
    // The numbers are handed to footerUpdater as they stand, so they must keep matching its
    // states. They are not the priority, which is the order of the tests in UpdateState.
    NESTED_ENUM(FOOTER_STATES, SEND = 0, MUTED = 1, LOCKED_FOR_CHEAT = 2, CLOSE_TEMP = 3, CLOSE_THIS_GAME = 4,
                NEED_ACTIVATE = 5, LINK_ACCOUNT = 6, LOCKED_FOR_CHEAT_KILLER = 7, ALLOW_ACTIVATE_CHAT = 8);

    void OnSendBtnClicked();
    void OnActivateSettingBtnClicked();
    void UpdateState();
    /// The log as markup.
    const QString& LogText() const { return stringBuilder; }
    /// One line of the log, as markup: what players wrote is escaped.
    QString FormattedLine(const PublicChatViewModel& message) const;

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    void AddNewMessageWithFormatted(const PublicChatViewModel& message);
    void UpdateMessagesText();
    Routine ScrollToBottom();
    void UpdateMute();
    void OnPublicMessageHandle(PublicChatController* sender, const std::shared_ptr<PublicChatViewModel>& message);
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);

    // Fetched anew at each OnShow. It turns null by itself if the controller is destroyed, hence
    // the checks before use.
    QPointer<PublicChatController> chatController;
    Subscriptions listening;
    // The mute countdown; null while the player is not muted or the tab is hidden.
    std::unique_ptr<Timer> timer;
    // One message after another, each closed by '\n', which the shortening relies on.
    QString stringBuilder;
    // The localized words before the countdown, read at each OnShow before UpdateMute needs them.
    QString muteText;
};

}  // namespace tessel::social
