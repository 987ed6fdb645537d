/*
 * Navigation finds or loads a screen, raises it, shows it, and only then hides the one it
 * replaces. The screens report back through `OnShow` and `OnHide`, which keep the front-first list
 * from which the current screen, the window covers and the change event are derived. Because hooks
 * may answer late, one flag stays set from the start of a navigation until its last answer and
 * refuses others meanwhile. Loaded screens are held by weak pointers, so a lookup can yield null
 * for one that was destroyed.
 */
#include "ui/navigation/MenuManager.h"
#include "tutorials/controller/TutorialController.h"
#include "tutorials/engine/TutorialBase.h"

#include <QScopeGuard>

#include "app/GameManager.h"
#include "app/logging/Logger.h"
#include "app/remote_config/RemoteConfigManager.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/system/Heap.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"
#include "store/ads/AdMedian.h"
#include "ui/dialogs/Loading.h"
#include "ui/sandbox/SandboxSheet.h"

namespace tessel {
namespace {

const QString menuFolder = "Prefabs/Menu/";
// The name under which `OnHide` stops a pending release before it starts the next one.
const QString freePagesRoutine = "GiveBackFreePages";
/// After a screen has gone, real seconds until the freed pages go back to the system.
constexpr double freePagesAfterSeconds = 1;

/// The lobby and the store may have numbered variants, chosen by remote configuration.
QQmlComponent* FindTemplate(Menus menu) {
    const QString path = menuFolder + EnumName(menu);
    if (menu == Menus::MainLobby || menu == Menus::Store) {
        const int variant = RemoteConfigManager::GetConfig<int>(menu == Menus::Store ? "store_menu" : "main_menu", 0);
        // With variant 2, the store is looked up as its plain path plus "_2"; a variant of 0 or
        // less, or one without a template, falls back to the plain path.
        QQmlComponent* numbered = variant > 0 ? Templates::Find(path + '_' + QString::number(variant)) : nullptr;
        if (numbered) return numbered;
    }
    return Templates::Find(path);
}

/// A child screen is left to go with its parent, unless that parent stays.
void HideMenu(BaseOfMenu* screen, const QList<Menus>& excludes) {
    if (!screen || !screen->IsMenuOnScreen() || excludes.contains(screen->Menu())) return;
    if (!screen->isChildMenu || excludes.contains(screen->parentMenu)) screen->Hide();
}

}  // namespace

QString MenuChangeArgs::ToString() const {
    return QString("[MenuChangeArgs: CurrentMenu=%1, NextMenu=%2]").arg(EnumName(PreviousMenu), EnumName(CurrentMenu));
}

Event<MenuChangeArgs>& MenuManager::OnMenuChangeEvent() {
    static PerRun<Event<MenuChangeArgs>> event;
    return *event;
}

void MenuManager::OnInit() {
    SandboxPrompt::SetPresenter(Guarded(this, &SandboxSheet::Present));
    // Registered screens are found by `GetMenu`, so navigating to one uses the placed item instead
    // of loading a template.
    for (BaseOfMenu* screen : placedMenus) Register(screen->Menu(), screen);
}

void MenuManager::OnStarted() {
    CloseAllMenus(startingMenu);
}

void MenuManager::OnFrame() {
    // The order sets who gets the back press: an open sandbox sheet first, then a full screen ad,
    // which swallows it, then a running tutorial, and the front screen last.
    if (!Pointer::WasBackPressed() || SandboxSheet::Dismiss()) return;
    if (GameManager::Admedian() && GameManager::Admedian()->IsAnyFullScreenAdOn()) return;
    if (auto* tour = tutorials::TutorialController::ShowingTutorial()) return tour->ExitButtonOnClick();
    ReturnPreviousMenu();
}

void MenuManager::NavigateTo(Menus menu, const std::any& param, std::optional<bool> isCloseCurrentMenu,
                             bool setBackMenu) {
    if (Instance()) Instance()->Navigate(menu, param, isCloseCurrentMenu, setBackMenu);
}

void MenuManager::Navigate(Menus menu, const std::any& param, std::optional<bool> isCloseCurrentMenu,
                           bool setBackMenu) {
    if (isMenuNavigationInProgress) return Log::Warning("Menu navigation is inprogress !");
    // Both this and the back screen are read before the target shows, because `OnShow` puts the
    // target at the front of the list they come from.
    const Menus current = CurrentMenu();
    const std::optional<Menus> backMenu = setBackMenu ? FrontFullScreen() : std::nullopt;

    isMenuNavigationInProgress = true;
    // Loading can throw, and without this guard the flag would stay set and refuse every later
    // navigation. From the dismissal on, the callbacks below clear it.
    auto unblockOnFailure = qScopeGuard([this] { isMenuNavigationInProgress = false; });
    const QPointer<BaseOfMenu> target = GetMenu(menu) ? GetMenu(menu) : Load(menu);
    unblockOnFailure.dismiss();

    target->menu = menu;
    // In front before its hooks write its texts: a label that finds itself beneath another popup's panel holds its
    // text back until the covers change, and being raised afterwards changes none.
    target->SetAsLastSibling();
    // By default a full screen closes the current one and a popup does not. A screen navigated to
    // while it is already current never closes itself, even if the caller asks for it.
    const bool closesCurrent = isCloseCurrentMenu.value_or(!target->isPopup) && current != menu;
    // The answer is ignored on purpose of the flow: the navigation completes even when the
    // replaced screen refuses to hide.
    const Answer complete = Guarded(this, [=, this](bool) { CompleteNavigation(target, backMenu); });
    const Answer onShown = Guarded(this, [=, this](bool isShown) {
        // Looked up only now, since the screen may have gone while the target's hooks ran; null
        // then completes at once.
        BaseOfMenu* replaced = closesCurrent ? GetMenu(current) : nullptr;
        if (!isShown) {
            isMenuNavigationInProgress = false;
        } else if (replaced) {
            // Hiding after the target has come to the front means `OnHide` finds the front
            // unchanged, so the replacement raises one change event and not two.
            replaced->Hide(complete);
        } else {
            complete(true);
        }
    });
    target->Show(onShown, param);
}

void MenuManager::CompleteNavigation(BaseOfMenu* target, std::optional<Menus> backMenu) {
    isMenuNavigationInProgress = false;
    // Null when the target was destroyed before the replaced screen finished hiding; the flag
    // above is cleared all the same.
    if (!target) return;
    target->SetAsLastSibling();
    // A back screen whose own way back leads here would close a circle with no way out of it.
    if (target->isBackMenuSetable && backMenu && !LeadsBackTo(*backMenu, target->Menu())) target->backMenu = *backMenu;
}

bool MenuManager::LeadsBackTo(Menus from, Menus target) const {
    QList<Menus> passed;
    // Follows `backMenu` from screen to screen. If A leads to B and B to the target, the third
    // round returns true. If B leads back to A instead, A is already in `passed` and the walk ends
    // with false. A popup or a screen that is not loaded ends it too, but a target is recognised
    // before it is looked up, so it need not be loaded.
    for (const BaseOfMenu* screen = GetMenu(from); !passed.contains(from); screen = GetMenu(from)) {
        if (from == target) return true;
        if (!screen || screen->isPopup) return false;
        passed.append(std::exchange(from, screen->backMenu));
    }
    return false;
}

std::optional<Menus> MenuManager::FrontFullScreen() const {
    // The list is front first, so the first entry that is no popup is the foremost full screen;
    // with popups alone the result is empty.
    for (const Menus menu : showingScreens) {
        if (GetMenu(menu) && !GetMenu(menu)->isPopup) return menu;
    }
    return std::nullopt;
}

BaseOfMenu* MenuManager::Load(Menus menu) {
    const QString name = EnumName(menu);
    QQmlComponent* source = FindTemplate(menu);
    if (!source) throw Error(name + " is not found in Resources/Prefabs/Menu folder !. Did you forget to add it ?");

    // A screen without an entry here gives an empty string and goes under `parentOfMenus`.
    const QString layer = canvasByMenus.value(name).toString();
    auto* screen =
        Instantiate<BaseOfMenu>(source, layer.isEmpty() ? parentOfMenus : Stage::Current().Layer(layer), false);
    Register(menu, screen);
    if (!screen->isChildMenu) return screen;

    // The parent must be loaded before its child. Otherwise the child is still registered and
    // returned, but stays under the layer chosen above.
    if (BaseOfMenu* parentScreen = GetMenu(screen->parentMenu)) {
        screen->SetParent(parentScreen);
    } else {
        Log::Error(QString("Parent of %1 not exist!").arg(name));
    }
    return screen;
}

void MenuManager::Register(Menus menu, BaseOfMenu* screen) {
    screen->setObjectName(EnumName(menu));
    // One entry per screen name: an entry whose screen was destroyed elsewhere is still found
    // here, and gets the new pointer.
    const auto entry = std::ranges::find(menuObjects, menu, &MenuObject::menuName);
    if (entry == menuObjects.end()) return menuObjects.append({menu, screen});
    Log::Error(EnumName(menu) + " is exist in menuObjects. Overriding !");
    entry->baseOfMenu = screen;
}

void MenuManager::CloseAllMenus(Menus menu, const QList<Menus>& excludes, const std::any& param) {
    if (!Instance()) return;
    // A copy, because each completed hide removes its screen from the live list.
    const QList<Menus> showing = Instance()->showingScreens;
    // Back to front, so the current screen stays the same until the last hide. With C in front of
    // B and A, hides that complete at once go A, B, C and raise no change event in between.
    for (const Menus entry : std::views::reverse(showing)) HideMenu(GetMenu(entry), excludes);
    // Catches screens that are active without being in the list, such as a placed screen that was
    // active from the start and never went through `Show`.
    for (const MenuObject& entry : QList(Instance()->menuObjects)) HideMenu(entry.baseOfMenu, excludes);
    NavigateTo(menu, param, false, false);
}

void MenuManager::ReturnPreviousMenu() {
    if (BaseOfMenu* front = GetMenu(CurrentMenu())) front->ReturnPreviousMenu();
}

void MenuManager::RemoveMenu(BaseOfMenu* screen) {
    if (!Instance() || !screen) return;
    const bool wasOnScreen = screen->IsMenuOnScreen();
    // The entry goes before `OnHide` runs, which then finds no screen under this name and so hides
    // its children even if it was a child itself.
    Instance()->menuObjects.removeIf([screen](const MenuObject& entry) { return entry.baseOfMenu == screen; });
    screen->Destroy();
    // `Hide` is not used here, so the bookkeeping it would have triggered is done directly.
    if (wasOnScreen) Instance()->OnHide(screen->Menu());
}

void MenuManager::ShowInfoBox(const InfoBoxArgs& arg) {
    NavigateTo(Menus::InfoBox, arg);
}

void MenuManager::Loading(bool status, Callback onCancelLoading, float timeOut) {
    if (status) {
        // The qualified name is needed, since inside this class plain `Loading` means the method.
        NavigateTo(Menus::Loading, tessel::Loading::Args{std::move(onCancelLoading), timeOut});
    } else if (auto* overlay = GetMenu<tessel::Loading>(Menus::Loading)) {
        overlay->ForceReturnPreviousMenu();
    }
}

void MenuManager::ExitGame() {
    InfoBoxArgs question = InfoBoxArgs::FromKeys("APPLICATION_EXIT_MESSAGE_TITLE", "APPLICATION_EXIT_MESSAGE");
    question.panelType = InfoBoxArgs::PANEL_TYPE::SMALL;
    question.IsCancelBtnEnable = true;
    question.OkBtnClickAction = [] { Stage::Current().Quit(); };
    ShowInfoBox(question);
}

Menus MenuManager::CurrentMenu() {
    // With nothing showing, the last announced screen still counts as current, so the next change
    // event can name where the player came from.
    return Instance() ? Instance()->showingScreens.value(0, Instance()->lastOnScreen) : Menus::Login;
}

bool MenuManager::IsMenuShowing(Menus menu) {
    return Instance() && Instance()->showingScreens.contains(menu);
}

BaseOfMenu* MenuManager::GetMenu(Menus menu) {
    if (!Instance()) return nullptr;
    const QList<MenuObject>& loaded = Instance()->menuObjects;
    const auto entry = std::ranges::find(loaded, menu, &MenuObject::menuName);
    return entry != loaded.end() ? entry->baseOfMenu.data() : nullptr;
}

void MenuManager::OnShow(Menus menu) {
    const Menus previous = CurrentMenu();
    // Removed before it is prepended, so a screen shown again moves to the front without a
    // duplicate: A, B becomes B, A when B is shown.
    showingScreens.removeAll(menu);
    showingScreens.prepend(menu);
    UpdateCover();
    Announce(previous, menu);
}

void MenuManager::OnHide(Menus menu) {
    const Menus previous = CurrentMenu();
    showingScreens.removeAll(menu);
    // A child screen's own children stay: only a screen that is no child takes its children along.
    const BaseOfMenu* hidden = GetMenu(menu);
    const bool takesChildren = !hidden || !hidden->isChildMenu;
    // Iterates over a copy, since hiding a child comes back into this method and its hooks may
    // change the loaded screens.
    for (const MenuObject& entry : QList(menuObjects)) {
        BaseOfMenu* screen = entry.baseOfMenu;
        if (takesChildren && screen && screen->isChildMenu && screen->parentMenu == menu) screen->Hide();
    }
    UpdateCover();
    Announce(previous, CurrentMenu());
    // Restarts the delay, so several hides in quick succession lead to one release, counted from
    // the last of them.
    StopCoroutine(freePagesRoutine);
    StartCoroutine(GiveBackFreePagesSoon(), freePagesRoutine);
}

Routine MenuManager::GiveBackFreePagesSoon() {
    // By then the left screen has let its large pictures go and the next one has drawn its own.
    co_await WaitRealSeconds(freePagesAfterSeconds);
    Heap::GiveBackFreePages();
}

void MenuManager::UpdateCover() {
    if (!Stage::Exists()) return;
    // Each popup's panel covers its part of the window, the front one first; a popup that hides the whole window
    // hides everything behind it too.
    QList<Stage::Covering> covers;
    // Full screens are skipped, not treated as covers. The walk stops at the first popup that
    // covers or holds everything, as panels further back could add nothing.
    for (const Menus showing : showingScreens) {
        BaseOfMenu* screen = GetMenu(showing);
        if (!screen || !screen->isPopup) continue;
        if (screen->coversWindow || screen->holdsWhatLiesBeneath) {
            covers.append({screen, 0});
            break;
        }
        // A panel without a `radius` property yields 0, meaning square corners.
        if (screen->coverPanel) covers.append({screen->coverPanel, screen->coverPanel->property("radius").toDouble()});
    }
    Stage::Current().SetCovers(covers);
}

void MenuManager::Announce(Menus previous, Menus current) {
    if (previous == current) return;
    // Set before the event is raised, so listeners already see the new value.
    lastOnScreen = current;
    OnMenuChangeEvent().Execute({previous, current});
    Logger::SetCustomKey("menu", EnumName(previous) + " -> " + EnumName(current));
}

}  // namespace tessel
