#pragma once

#include "platform/scene/widgets/Picture.h"

namespace tessel {

class ClientThemeViewModel;

/// One object that a theme may replace with a picture of its own.
class SwapItem : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A member's name is the name of the picture in a theme's bundle.
    NESTED_ENUM(ObjectType, MainLobby, GameTable, Login, LoginSpade, KnockoutMap, KnockoutMatching, KnockoutMapAmulet,
                AddictionCounterBackground, AddictionCounterReady, AddictionCounterNotReady,
                AddictionCounterItemCollect, AddictionCounterItemCollected, SpecialLeaderboardBackground,
                SpecialLeaderboardDecorationBack, SpecialLeaderboardDecorationFore, KnockoutBottomDecorations,
                KnockoutMapInsideDecoration, KnockoutThrone, KnockoutCardBG, TeamMenuScrollerBG, TeamChestSliderBG);

    void SwapTheme(const ClientThemeViewModel& theme);

private:
    SCENE_REF(QQuickItem, item);
    SCENE_ENUM(ObjectType, objectType, ObjectType::MainLobby);

    Picture* MakeStandIn(const QImage& art) const;

    QPointer<Picture> themeObject;
};

/// Keeps its objects in the look of the theme in force.
class ThemeElement : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(SwapItem, items);

public:
    void ThemeChange(const ClientThemeViewModel& theme);

protected:
    void OnStarted() override;
};

}  // namespace tessel
