#pragma once

#include "app/vocabulary/Menus.h"
#include "lobby/shelf/TabSwiper.h"
#include "platform/scene/widgets/ScrollView.h"
#include "ui/states/UIImageGroup.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::lobby {

/// A tab of the shelf: it names the games that it leaves there.
class MainLobbyTabArg : public UITabArg {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIImageGroup, tabBtnImageState);

public:
    SCENE_ENUM(MainLobbyTabType, tabType, MainLobbyTabType::MOST_POPULAR);

    void State(bool selected) override { tabBtnImageState->SetState(selected ? 1 : 0); }
};

/// The lobby's row of games, and the tabs that narrow it to one family. The first tab shows everything.
class GameShelf : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UITabManager, tabManager);
    SCENE_REF(TabSwiper, tabSwiper);
    SCENE_REF(ScrollView, scrollRect);
    /// The chosen MainLobbyTabType, by name. It outlasts a visit to another screen.
    SCENE_STATE(QString, family, SetFamily, "MOST_POPULAR");

public:
    /// A tour shows MOST_POPULAR before it points at a game.
    void ShowFamily(MainLobbyTabType type);

protected:
    void OnCreated() override;

private:
    void OnTabChange(int index);
    MainLobbyTabType TypeOfTab(int index) const;
};

}  // namespace tessel::lobby
