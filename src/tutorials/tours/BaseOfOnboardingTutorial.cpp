#include "tutorials/tours/BaseOfOnboardingTutorial.h"

#include "lobby/game_buttons/MainMenuGamePlayBtn.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Slider.h"
#include "platform/system/Error.h"
#include "tutorials/overlay/TutorialDialogueController.h"
#include "ui/navigation/MenuManager.h"
#include "ui/pictures/Photo.h"

namespace tessel::tutorials {
namespace {

/// How far inside a game's card in the lobby what it shows begins, in canvas units.
constexpr double cardFrame = 12;
/// A sliver of a title or a button at the edge of the lobby's list, narrower than this, reads as nothing.
constexpr double leastReadWidth = 24;

/// Where a label draws its letters: one stretched across a strip fills only its start, and one that fills a taller
/// space only its top.
QRectF LettersOf(const Label& label) {
    const QRectF bounds = Scene::CanvasBounds(&label);
    if (label.width() <= 0 || label.height() <= 0) return bounds;
    for (const QQuickItem* letters : label.childItems()) {
        const QVariant wide = letters->property("contentWidth"), high = letters->property("contentHeight");
        if (!wide.isValid() || !high.isValid()) continue;
        const double width = std::min(bounds.width(), wide.toDouble() * bounds.width() / label.width());
        const double height = std::min(bounds.height(), high.toDouble() * bounds.height() / label.height());
        const int across = letters->property("effectiveHorizontalAlignment").toInt();
        const int upright = letters->property("verticalAlignment").toInt();
        const double left = (across & Qt::AlignRight) ? 1 : (across & Qt::AlignHCenter) ? 0.5 : 0;
        // The canvas counts upwards: letters at the label's top lie at the upper end of its bounds.
        const double below = (upright & Qt::AlignTop) ? 1 : (upright & Qt::AlignVCenter) ? 0.5 : 0;
        return {bounds.left() + (bounds.width() - width) * left, bounds.top() + (bounds.height() - height) * below,
                width, height};
    }
    return bounds;
}

/// The items that hold `item`, nearest first.
QList<const QQuickItem*> Ancestors(const QQuickItem* item) {
    QList<const QQuickItem*> holders;
    for (const QQuickItem* holder = item->parentItem(); holder; holder = holder->parentItem()) holders.append(holder);
    return holders;
}

}  // namespace

void BaseOfOnboardingTutorial::SetSequences() {
    Overlay().SetTutorialGirlPose(TUTORIAL_GIRL_POSE::SERVING_WITH_ONE_HAND);
    Overlay().ChangeDialogueBubbleArrow(ARROW_DIRECTION::LEFT, DIALOGUE_BUBBLE_TYPE::WHITE);
    Overlay().SetMenuBtn(false);
    Overlay().SetExitBtn(true);
    Overlay().SetExitOnDialogueBtn(true);
    // No hole: the dark layer takes every touch.
    Overlay().SetCutoutObjToRect(QRectF(), {.isRaycastable = true});
}

void BaseOfOnboardingTutorial::SetHand(QQuickItem* rectTransform, QVector2D offset, HandPosition handPosition,
                                       std::function<QList<InSight>()> gloveOff) {
    // The glove leaves in sight what the words do: what the step lifts beside its target, what the lobby tells and what
    // the step speaks of. It is weighed with the words, which it may lie over at their edge, not on their letters.
    Overlay().SetHand(
        Require(rectTransform, "The hand's target"), handPosition, offset, 0, [this, gloveOff = std::move(gloveOff)] {
            QList<PointingHand::Area> areas;
            for (const InSight& thing : StepInSight() + (gloveOff ? gloveOff() : QList<InSight>())) {
                areas.append({.name = thing.name, .rect = thing.rect, .need = thing.need, .weight = thing.weight});
            }
            return areas;
        });
}

QList<QRectF> BaseOfOnboardingTutorial::ShownBounds(const QList<QPointer<QQuickItem>>& items) {
    QList<QRectF> bounds;
    for (const QQuickItem* item : items) {
        if (item && Scene::IsActiveInScene(item)) bounds.append(Scene::CanvasBounds(item));
    }
    return bounds;
}

QList<BaseOfOnboardingTutorial::InSight> BaseOfOnboardingTutorial::InSightAs(const QString& name,
                                                                             const QList<QPointer<QQuickItem>>& items,
                                                                             Placer::Need need) {
    QList<InSight> inSight;
    for (const QRectF& bounds : ShownBounds(items)) inSight.append({.name = name, .rect = bounds, .need = need});
    return inSight;
}

QList<BaseOfOnboardingTutorial::InSight> BaseOfOnboardingTutorial::TableButtonsOf(const QList<QQuickItem*>& games,
                                                                                  const QQuickItem* list) {
    const QRectF shown = list ? Scene::CanvasBounds(list) : QRectF();
    QList<QPointer<QQuickItem>> tables;
    for (QQuickItem* game : games) {
        for (const char* name : {"SelectTable", "CreateRoom"}) {
            QQuickItem* button = game ? game->findChild<QQuickItem*>(name) : nullptr;
            if (button && (shown.isEmpty() || shown.contains(Scene::CanvasBounds(button)))) tables.append(button);
        }
    }
    return InSightAs("a game's table button", tables);
}

QList<BaseOfOnboardingTutorial::InSight> BaseOfOnboardingTutorial::TitlesOf(const QList<QQuickItem*>& games,
                                                                            const QQuickItem* list) {
    const QRectF shown = list ? Scene::CanvasBounds(list) : QRectF();
    QList<InSight> titles;
    for (const QQuickItem* game : games) {
        const Label* title = game ? game->findChild<Label*>("GameTitle") : nullptr;
        if (!title || !Scene::IsActiveInScene(title)) continue;
        const QRectF letters = LettersOf(*title);
        if (shown.isEmpty() || shown.contains(letters)) titles.append({.name = "a game's title", .rect = letters});
    }
    return titles;
}

QList<BaseOfOnboardingTutorial::InSight> BaseOfOnboardingTutorial::GamesButtons() const {
    if (!lobbyScreen || MenuManager::CurrentMenu() != Menus::MainLobby) return {};
    QList<InSight> buttons;
    // The buttons that open a game's tables and the knockout's, whatever the step speaks of, and where the lobby has
    // room its play buttons, which the hand that points at a table button may touch.
    const QRectF list = Named("GameList") ? Scene::CanvasBounds(Named("GameList")) : QRectF();
    QList<QQuickItem*> games;
    QList<QPointer<QQuickItem>> plays;
    for (auto* game : lobbyScreen->findChildren<lobby::MainMenuGamePlayBtn*>()) {
        games.append(game);
        QQuickItem* play = game->findChild<QQuickItem*>("QuickPlay");
        if (play && (list.isEmpty() || list.contains(Scene::CanvasBounds(play)))) plays.append(play);
    }
    for (InSight& play : InSightAs("a game's play button", plays, Placer::Need::Should)) {
        play.weight = 4;
        buttons.append(play);
    }
    buttons += TableButtonsOf(games, Named("GameList"));
    // As far as the list's view shows it: scrolled past its edge it lies hidden under what stands beside the list.
    for (InSight& knockout : InSightAs("the knockout's button", {Named("KnockoutJoin"), Named("KnockoutSoon")})) {
        if (!list.isEmpty()) knockout.rect &= list;
        if (knockout.rect.width() >= leastReadWidth) buttons.append(knockout);
    }
    return buttons;
}

QList<QRectF> BaseOfOnboardingTutorial::DockDoors(const QQuickItem* lobby) {
    const QQuickItem* store = lobby ? lobby->findChild<QQuickItem*>("StoreBtn") : nullptr;
    const QQuickItem* doors = store ? store->parentItem() : nullptr;
    if (!doors || !Scene::IsActiveInScene(doors)) return {};
    QList<QPointer<QQuickItem>> shown;
    for (QQuickItem* door : doors->childItems()) shown.append(door);
    return ShownBounds(shown);
}

QList<BaseOfOnboardingTutorial::InSight> BaseOfOnboardingTutorial::LobbyReadBeneath() const {
    if (!lobbyScreen || MenuManager::CurrentMenu() != Menus::MainLobby) return {};
    // A player reads which game a card holds, its button to play it, the tabs above the games and the doors below
    // them, also where the dark layer dims them: the words leave them readable where the lobby leaves room elsewhere.
    // What the list's view shows of them: a card at its edge shows a part, which the player reads as far as it goes.
    const QRectF list = Named("GameList") ? Scene::CanvasBounds(Named("GameList")) : QRectF();
    QList<InSight> read;
    const auto readAs = [&read, &list](const QString& name, const QRectF& bounds) {
        const QRectF shown = list.isEmpty() ? bounds : bounds & list;
        if (shown.width() >= leastReadWidth) read.append({.name = name, .rect = shown});
    };
    // Every card of the list names itself at its top, the knockout's and the mini games' too.
    for (const Label* title : lobbyScreen->findChildren<Label*>("GameTitle")) {
        if (Scene::IsActiveInScene(title)) readAs("a game's title", LettersOf(*title));
    }
    for (QQuickItem* play : lobbyScreen->findChildren<QQuickItem*>(QRegularExpression("^(QuickPlay|MiniPlay)$"))) {
        if (Scene::IsActiveInScene(play)) readAs("a game's play button", Scene::CanvasBounds(play));
    }
    QList<QPointer<QQuickItem>> tabs;
    for (const char* tab : {"AllTab", "BatakTab", "OkeyTab", "PistiTab", "MiniTab"}) tabs.append(Named(tab));
    read += InSightAs("a tab of the games", tabs);
    for (const QRectF& door : DockDoors(lobbyScreen)) read.append({.name = "a door of the lobby's dock", .rect = door});
    return read;
}

QList<BaseOfOnboardingTutorial::InSight> BaseOfOnboardingTutorial::SidePanelsRead(const QQuickItem* lobby) {
    QList<InSight> read;
    if (!lobby || MenuManager::CurrentMenu() != Menus::MainLobby) return read;
    // Beside the games the leaders show their faces, and the buddies panel names the friends online or asks the
    // player to add some: a player reads them as words. Its buttons' captions should stay readable, as the games' play
    // buttons.
    for (const char* name : {"Leaders", "Buddies"}) {
        const QQuickItem* panel = lobby->findChild<QQuickItem*>(name);
        if (!panel || !Scene::IsActiveInScene(panel)) continue;
        for (const QQuickItem* face : panel->findChildren<Photo*>()) {
            if (Scene::IsActiveInScene(face))
                read.append({.name = "a face beside the games", .rect = Scene::CanvasBounds(face)});
        }
        for (const Label* words : panel->findChildren<Label*>()) {
            if (!Scene::IsActiveInScene(words) || words->Text().trimmed().isEmpty()) continue;
            const bool isCaption = std::ranges::any_of(
                Ancestors(words), [](const QQuickItem* item) { return qobject_cast<const Button*>(item) != nullptr; });
            if (isCaption)
                read.append({.name = "a button beside the games",
                             .rect = LettersOf(*words),
                             .need = Placer::Need::Should,
                             .weight = 4});
            else
                read.append({.name = "the words beside the games", .rect = LettersOf(*words)});
        }
    }
    return read;
}

QList<BaseOfOnboardingTutorial::InSight> BaseOfOnboardingTutorial::LobbyTells(const QQuickItem* lobby) {
    QList<InSight> told;
    if (!lobby || MenuManager::CurrentMenu() != Menus::MainLobby) return told;
    // The strip stretches to the count beside it; its sign and its words are what a player reads.
    if (const QQuickItem* talk = lobby->findChild<QQuickItem*>("GlobalChat"); talk && Scene::IsActiveInScene(talk)) {
        QRectF read;
        for (const Label* words : talk->findChildren<Label*>()) {
            if (Scene::IsActiveInScene(words)) read |= LettersOf(*words);
        }
        const QRectF strip = Scene::CanvasBounds(talk);
        if (!read.isNull())
            told.append({.name = "the talk of the house",
                         .rect = QRectF(strip.left(), strip.top(), read.right() - strip.left(), strip.height())});
    }
    told += InSightAs("the players online", {lobby->findChild<QQuickItem*>("OnlineCount")});
    return told;
}

QList<BaseOfOnboardingTutorial::InSight> BaseOfOnboardingTutorial::ReadAroundTheGames(const QQuickItem* lobby) {
    // As far as the games leave room: what it tells every player and the bar with the tabs that sort the games
    // most, the panels' words and faces next, then the doors of the dock.
    const auto weighed = [](QList<InSight> things, double weight) {
        for (InSight& thing : things) {
            thing.need = Placer::Need::Should;
            thing.weight = std::max(thing.weight, weight);
        }
        return things;
    };
    QList<InSight> doors;
    for (const QRectF& door : DockDoors(lobby)) doors.append({.name = "a door of the lobby's dock", .rect = door});
    return weighed(LobbyTells(lobby) + LobbyBarAndTabs(lobby, Placer::Need::Should), 8) +
           weighed(SidePanelsRead(lobby), 4) + weighed(doors, 2);
}

QList<BaseOfOnboardingTutorial::InSight> BaseOfOnboardingTutorial::LobbyInSight() const {
    if (!lobbyScreen || MenuManager::CurrentMenu() != Menus::MainLobby) return {};
    QList<InSight> inSight = LobbyTells(lobbyScreen);
    inSight += GamesButtons();
    // The leaders and the buddies beside the games, where the lobby leaves the words room elsewhere.
    inSight += InSightAs("the lobby's side", {Named("Leaders"), Named("Buddies")}, Placer::Need::Should);
    // The lobby's bar and the shelf's tabs above the games, where the lobby leaves the words room below them.
    inSight += LobbyBarAndTabs(lobbyScreen, Placer::Need::Should);
    return inSight;
}

QList<BaseOfOnboardingTutorial::InSight> BaseOfOnboardingTutorial::LobbyBarAndTabs(const QQuickItem* lobbyScreen,
                                                                                   Placer::Need need) {
    const QQuickItem* tab = lobbyScreen ? lobbyScreen->findChild<QQuickItem*>("AllTab") : nullptr;
    if (MenuManager::CurrentMenu() != Menus::MainLobby || !tab || !Scene::IsActiveInScene(tab)) return {};
    const QRectF lobby = Scene::CanvasBounds(lobbyScreen);
    // The canvas counts upwards: the tabs' lower edge is their top.
    const double below = Scene::CanvasBounds(tab).top();
    return {{.name = "the lobby's bar and tabs",
             .rect = QRectF(lobby.left(), below, lobby.width(), lobby.bottom() - below),
             .need = need}};
}

QList<QRectF> BaseOfOnboardingTutorial::LiftedBounds() const {
    QList<QRectF> lifted;
    for (int set = 0; set < allSequenceHighlights.size(); ++set) {
        const SequenceHighlight* highlight = allSequenceHighlights[set];
        // The step's own set is lifted once its action has run; the one before it then goes.
        const bool isLifted = set == Step() || (set != Step() - 1 && highlight && highlight->IsActive());
        if (!isLifted || !highlight) continue;
        for (const SortDataOfObjects* entry : highlight->HighlightObjects()) {
            for (const QQuickItem* item : entry->Objects()) {
                if (item && Scene::IsActiveInScene(item)) lifted.append(Scene::CanvasBounds(item));
            }
        }
    }
    return lifted;
}

void BaseOfOnboardingTutorial::SetDialogue(const Says& says) {
    const bool isTopLeft = says.corner == TUTORIAL_GIRL_PLACING::TOP_LEFT;
    Overlay().SetDialogue(
        {.dialogueBoxPos = says.pos,
         .dialogueBoxWidthHeight = says.size,
         .dialogueTextKey = says.key,
         .isNextButtonActive = false,
         .lumoScale = says.lumoScale,
         .enableBackground = true,
         .isBackgroundVisible = says.isBackgroundVisible,
         .lumoPos = says.corner,
         .lumoClosenessVec = says.closeness.value_or(isTopLeft ? lumoTopLeftCloseness : lumoCloseness)});
    stepAbout = says.inSight;
    Overlay().KeepDialogueClear([this] { return WordsInSight(); }, says.watched);
}

QList<BaseOfOnboardingTutorial::InSight> BaseOfOnboardingTutorial::StepInSight() const {
    QList<InSight> inSight;
    for (const QRectF& lifted : LiftedBounds()) inSight.append({.name = "what the step lifts", .rect = lifted});
    inSight += LobbyInSight();
    if (stepAbout) inSight += stepAbout();
    return inSight;
}

QList<BaseOfOnboardingTutorial::InSight> BaseOfOnboardingTutorial::WordsInSight() const {
    return StepInSight() + LobbyReadBeneath();
}

QQuickItem* BaseOfOnboardingTutorial::SetObject(int set) const {
    const SortDataOfObjects* entry = Require(Highlight(set).HighlightObjects().value(0), "The set's first entry");
    return Require(entry->Objects().value(0), "The set's first object");
}

bool BaseOfOnboardingTutorial::IsNamed(const QQuickItem* touched, const QString& name) {
    for (const QQuickItem* item = touched; item; item = item->parentItem()) {
        if (item->objectName() == name) return true;
    }
    return false;
}

QQuickItem* BaseOfOnboardingTutorial::Named(const QString& name) const {
    return lobbyScreen ? lobbyScreen->findChild<QQuickItem*>(name) : nullptr;
}

void BaseOfOnboardingTutorial::AppendSet(const QList<QQuickItem*>& objects, int order) {
    auto* set = new SequenceHighlight(this);
    set->AddHighlightObject(std::make_unique<SortDataOfObjects>(objects, SortingLayers::TUTORIAL, order, false));
    allSequenceHighlights.append(set);
}

void BaseTableTutorial::SetSequences() {
    BaseOfOnboardingTutorial::SetSequences();
    AddAction([this] {
        if (scrollRect) scrollRect->SetHorizontalPosition(0);
        ShowFeatureCard(true);
        for (QQuickItem* item : gamePlayBtns) {
            if (auto* button = qobject_cast<lobby::MainMenuGamePlayBtn*>(item))
                button->SetAnimators(false, false, false);
        }
    });
}

void BaseTableTutorial::OnCloseTutorial() {
    ShowFeatureCard(false);
    for (QQuickItem* item : gamePlayBtns) {
        if (auto* button = qobject_cast<lobby::MainMenuGamePlayBtn*>(item)) button->SetAnimators(false, true, true);
    }
}

void BaseTableTutorial::EndStepOnSlide(QQuickItem* panel) {
    Slider* slider = Require(Require(panel, "The slider's panel")->findChild<Slider*>(), "The panel's slider");
    const int slideStep = Step();
    connect(slider, &Slider::pressedChanged, this, [this, slider, slideStep] {
        if (!slider->pressedValue() && IsTutorialShowing() && Step() == slideStep) UserInteracted();
    });
}

void BaseTableTutorial::SlideHandAlong(QQuickItem* panel, QVector2D from, QVector2D to, float idleDuration,
                                       float movingTime) {
    const QPointer<Slider> slider =
        Require(Require(panel, "The slider's panel")->findChild<Slider*>(), "The panel's slider");
    Overlay().KeepHandTravelling(
        [slider, from, to]() -> QList<QVector2D> {
            if (!slider) return {};
            const QRectF groove = Scene::CanvasBounds(slider);
            const QVector2D middle(float(groove.center().x()), float(groove.center().y()));
            // The finger stays a little inside the groove's ends, on its handle's line.
            const float inset = float(std::min(groove.width() / 2, 18.0));
            const auto along = [&](QVector2D point) {
                const QVector2D spot = middle + point;
                return QVector2D(std::clamp(spot.x(), float(groove.left()) + inset, float(groove.right()) - inset),
                                 middle.y());
            };
            return {along(from), along(to)};
        },
        [this, idleDuration, movingTime](const QList<QVector2D>& path) {
            Overlay().HandMoveByScreen(path, HandPosition::BOTTOM_RIGHT, idleDuration, movingTime);
        });
}

void BaseTableTutorial::ShowFeatureCard(bool isShown) {
    if (featureCard) Scene::SetActive(featureCard, isShown);
}

void BaseTableTutorial::PointAtFavoriteGame() {
    QQuickItem* spot = FavoriteGameRect();
    SetHand(spot, {}, HandPosition::BOTTOM_RIGHT, [this, spot = QPointer<QQuickItem>(spot)] {
        const QRectF shown = scrollRect ? Scene::CanvasBounds(scrollRect) : QRectF();
        QList<QPointer<QQuickItem>> others;
        for (QQuickItem* game : gamePlayBtns) {
            if (game && spot && !game->isAncestorOf(spot) &&
                (shown.isEmpty() || shown.intersects(Scene::CanvasBounds(game))))
                others.append(game);
        }
        // What a card shows lies inside its frame; the glove may reach over the frame from the gap beside it.
        QList<InSight> inSight = InSightAs("another game", others);
        for (InSight& game : inSight) game.rect.adjust(cardFrame, cardFrame, -cardFrame, -cardFrame);
        return inSight;
    });
}

std::function<QList<BaseOfOnboardingTutorial::InSight>()> BaseTableTutorial::RoomPageInSight(
    bool isAboutTheTalk) const {
    const QPointer<QQuickItem> page = MenuManager::GetMenu(Menus::RoomSelection);
    return [page, isAboutTheTalk] {
        if (!page) return QList<InSight>();
        const auto named = [&page](const QString& name) {
            QList<QPointer<QQuickItem>> items;
            for (QQuickItem* item : page->findChildren<QQuickItem*>(name)) items.append(item);
            return items;
        };
        // The words on the table's talk explain its switches, and leave the rules' button beside them in sight.
        QList<InSight> inSight =
            InSightAs("the table choice's other choices", named("BuddiesPanel"), Placer::Need::Should);
        inSight += InSightAs("the rules' button", named("HowToPlay"),
                             isAboutTheTalk ? Placer::Need::Must : Placer::Need::Should);
        // The bar names the game and leads back, the tabs name the kind of table, the panels show the stake and the
        // target and the switches how the table talks: the player reads them on every step. The button that sets the
        // table up and the line of its cups should stay in sight as well, the button most.
        for (const QPointer<QQuickItem>& back : named("Back")) {
            if (back) inSight += InSightAs("the screen's bar", {back->parentItem()});
        }
        inSight += InSightAs("the table choice's tabs", named("PublicTab") + named("PrivateTab"));
        inSight += InSightAs("the stake and the target", named("Stake") + named("Target"));
        inSight += InSightAs("the ways to talk at the table", named("TableTalk"));
        // The note under the switches says what kind of table this is. Where the words explain the switches above it,
        // it gives way to them on a screen that has no room beside.
        for (const Label* note : page->findChildren<Label*>("PageNote")) {
            if (Scene::IsActiveInScene(note))
                inSight.append({.name = "the page's note",
                                .rect = LettersOf(*note),
                                .need = isAboutTheTalk ? Placer::Need::Should : Placer::Need::Must,
                                .weight = isAboutTheTalk ? 4.0 : 1.0});
        }
        for (InSight& button : InSightAs("the button that sets the table up",
                                         named("PlayNowBtn") + named("PrivateCreate"), Placer::Need::Should)) {
            button.weight = 4;
            inSight.append(button);
        }
        inSight += InSightAs("the table's cups", named("TeamCups"), Placer::Need::Should);
        return inSight;
    };
}

QQuickItem* BaseTableTutorial::FavoriteGameRect() const {
    if (buttonsByGameType.isEmpty()) throw Error("The tour knows no game button");
    const auto favorite = std::ranges::find(buttonsByGameType, favoriteGame, &TransformByGameType::GameType);
    return (favorite != buttonsByGameType.end() ? *favorite : buttonsByGameType.first())->RectTransform();
}

void BaseOfTeamTutorial::SetSequences() {
    // Read before any step runs, so an absent one only leaves the box at its own place.
    const SequenceHighlight* first = allSequenceHighlights.value(0);
    const SortDataOfObjects* entry = first ? first->HighlightObjects().value(0) : nullptr;
    ReferenceRect = entry ? entry->Objects().value(0) : nullptr;
    Overlay().SetMenuBtn(false);
    Overlay().SetExitBtn(false);
    Overlay().SetExitOnDialogueBtn(false);
    Overlay().SetCutoutObjToRect(QRectF(), {.isRaycastable = true});
    Overlay().ChangeDialogueBubbleArrow(ARROW_DIRECTION::DOWN, DIALOGUE_BUBBLE_TYPE::BLUE);
}

}  // namespace tessel::tutorials
