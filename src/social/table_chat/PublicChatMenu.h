#pragma once

#include "platform/scene/widgets/Button.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/states/UIColorGroup.h"
#include "ui/tabs/UITabArg.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::social {

/// The table's chat panel: the text log and the three emoji pages, over the running table. It covers the player's own
/// seat, so it says when the player's turn is running out, and a tap on that takes the player back to the table.
class PublicChatMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UITabManager, tabManager);
    SCENE_REF(Button, turnRunningOut);

public:
    NESTED_ENUM(CHAT_TABS, TEXT = 0, STICKER = 1, EMOJI = 2, GIF = 3);

    void OnClickUseEmoji() { tabManager->SetCurrentTabIndex(int(CHAT_TABS::EMOJI)); }

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnFrame() override;
};

/// A tab button of the chat panel, coloured by whether it is chosen.
class PublicChatTabArg : public UITabArg {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(UIColorGroup, tabBtnColorState);

public:
    void State(bool isSelected) override {
        if (tabBtnColorState) tabBtnColorState->SetState(isSelected ? 1 : 0);
    }
};

}  // namespace tessel::social
