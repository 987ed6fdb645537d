#pragma once

#include "platform/scene/SingletonComponent.h"
#include "ui/dialogs/InfoBoxArgs.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {

struct MenuChangeArgs {
    Menus PreviousMenu;
    Menus CurrentMenu;

    QString ToString() const;
};

/// The one navigator: loads screens on first use, keeps them, and shows them one navigation at a time.
/// The static operations do nothing while there is no navigator.
class MenuManager : public SceneNode, public SingletonComponent<MenuManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(Menus, startingMenu, Menus::Login);
    SCENE_REF(QQuickItem, parentOfMenus);
    /// Screen name to drawing layer, for the screens that stand above the others.
    SCENE_VALUE(QVariantMap, canvasByMenus);
    /// Screens that the scene itself holds.
    SCENE_LIST(BaseOfMenu, placedMenus);

public:
    struct MenuObject {
        Menus menuName;
        QPointer<BaseOfMenu> baseOfMenu;
    };

    /// Dropped while another navigation runs. Unless told otherwise, a full screen replaces the front screen and a
    /// popup opens over it. Throws when the screen has no template.
    static void NavigateTo(Menus menu, const std::any& param = {}, std::optional<bool> isCloseCurrentMenu = {},
                           bool setBackMenu = true);
    static void CloseAllMenus(Menus menu, const QList<Menus>& excludes = {}, const std::any& param = {});
    /// Runs the front screen's back action.
    static void ReturnPreviousMenu();
    /// The next navigation to it loads a fresh copy.
    static void RemoveMenu(BaseOfMenu* screen);

    static void ShowInfoBox(const InfoBoxArgs& arg);
    /// Shows or closes the wait overlay. A negative time-out means the usual one.
    static void Loading(bool status, Callback onCancelLoading = {}, float timeOut = -1);
    static void ExitGame();

    static Menus CurrentMenu();
    static bool IsMenuShowing(Menus menu);
    /// While it is true, another navigation is refused.
    static bool IsNavigating() { return Instance() && Instance()->isMenuNavigationInProgress; }
    /// Null unless it is loaded.
    static BaseOfMenu* GetMenu(Menus menu);
    template <class T>
    static T* GetMenu(Menus menu) {
        return qobject_cast<T*>(GetMenu(menu));
    }
    const QList<MenuObject>& MenuObjects() const { return menuObjects; }

    /// Raised when the front screen changes.
    static Event<MenuChangeArgs>& OnMenuChangeEvent();

    // The screens' bookkeeping.
    void OnShow(Menus menu);
    void OnHide(Menus menu);
    void UpdateCover();

protected:
    void OnInit() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void Navigate(Menus menu, const std::any& param, std::optional<bool> isCloseCurrentMenu, bool setBackMenu);
    void CompleteNavigation(BaseOfMenu* target, std::optional<Menus> backMenu);
    std::optional<Menus> FrontFullScreen() const;
    /// Whether the back actions from that screen on reach the target.
    bool LeadsBackTo(Menus from, Menus target) const;
    BaseOfMenu* Load(Menus menu);
    void Register(Menus menu, BaseOfMenu* screen);
    void Announce(Menus previous, Menus current);
    Routine GiveBackFreePagesSoon();

    QList<MenuObject> menuObjects;
    /// Front first.
    QList<Menus> showingScreens;
    Menus lastOnScreen = Menus::Login;
    bool isMenuNavigationInProgress = false;
};

}  // namespace tessel
