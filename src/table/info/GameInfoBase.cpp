#include "table/info/GameInfoBase.h"

#include "app/GameManager.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Label.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "table/cards/CardActor.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/layouts/GameInspectorElements.h"
#include "table/screen/GameHUD.h"
#include "table/seats/PlayerActor.h"
#include "ui/popovers/BaseOfPopover.h"

#include <array>
#include <ranges>

namespace tessel {
namespace {

constexpr float secondsBetweenTips = 3;
/// How far a tooltip's bubble stands from the point of its tail, as its template draws it.
constexpr double tailLength = 12;
/// How far below the bubble's top its tail stands when the bubble stands beside the panel, as its template draws it.
constexpr double besideTailDrop = 24;
/// How far in from the bubble's ends its tail stays, where the bubble moves sideways.
constexpr double tailInset = 24;
/// How far in from the ends of what a tip explains its tail stays.
constexpr double explainedInset = 12;
/// How far inside the screen's edges the bubble keeps.
constexpr double screenMargin = 6;
/// How far the bubble keeps from the seats, the top buttons and the words, where it can.
constexpr double keptGap = 6;
/// How often a tip that shows looks for a better place: each look lays its words out in every wording.
constexpr double secondsBetweenLooks = 0.25;
/// How far the bubble keeps from the choices that the table asks: as far as its pop as it shows takes it past its
/// place, so that it never touches them.
constexpr double choiceGap = 10;
/// How wide a tip's words may run, the widest first: three short lines still read as one thought.
constexpr std::array<float, 5> tipWordings{260, 220, 200, 180, 160};

/// Shown, not faded out with what holds it, and not outside a parent that clips it, as a rotator's waiting line is.
bool IsInSight(const QQuickItem* item) {
    if (!item || !item->isVisible()) return false;
    const QRectF drawn = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem* holder = item; holder; holder = holder->parentItem()) {
        if (holder->opacity() == 0) return false;
        if (holder != item && holder->clip() && !holder->mapRectToScene(holder->boundingRect()).intersects(drawn))
            return false;
    }
    return true;
}

}  // namespace

void GameInfoBase::OnCreated() {
    for (int line = 0; line < tipButtons.size(); ++line) {
        tipButtons[line]->OnClick.AddListener(this, [this, line] { ShowTooltip(line); });
    }
}

void GameInfoBase::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(GameManager::GameHud()->OnGameStateUpdate, this, &GameInfoBase::OnGameStateUpdate);
    listening.Add(GamePlayControl::onGameTypeChanged(), this, &GameInfoBase::UpdateDetails);
    listening.Add(hub.OnRoomVariablesUpdate, this, &GameInfoBase::UpdateDetails);
    listening.Add(hub.OnTeamConfigReceived, this, &GameInfoBase::UpdateCupIcon);
    UpdateCupIcon();
}

void GameInfoBase::OnGameStateUpdate(GAME_STATES screenState) {
    UpdateDetails();
    explaining.Stop();

    // A table on the device has no prize to explain.
    const bool isOnline = GameManager::GameStatus() == GAME_STATUSES::ONLINE;
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (screenState == GAME_STATES::IN_GAME && isOnline && tooltip && game && !game->IsSpectator()) {
        explaining = StartCoroutine(ExplainTable());
    }
}

Routine GameInfoBase::ExplainTable() {
    choicePanels.clear();
    for (QQuickItem* item : Scene::Subtree(GameManager::GameHud())) {
        if (!dynamic_cast<BaseOfPopover*>(item)) continue;
        if (QQuickItem* panel = Scene::FindByName(item, "ChoicePanel")) choicePanels.append(panel);
    }
    co_await ShowClearOfTheChoices(REWARD_TIP);
    co_await WaitSeconds(secondsBetweenTips);
    co_await ShowClearOfTheChoices(TARGET_TIP);
}

Routine GameInfoBase::ShowClearOfTheChoices(int line) {
    while (true) {
        // Where it would rest now, wherever a choice opens or closes: it waits only while no place leaves the open
        // choices whole, and what the player may look at to choose.
        co_await WaitUntil([this, line] {
            line == REWARD_TIP ? tooltip->WordRewardTip() : tooltip->WordPotTip();
            PlaceTooltip(*tooltip->tooltip, line);
            return !StandsInTheWayOfAChoice();
        });
        ShowTooltip(line);
        // Until it has had its time, unless a choice opens under it: then it comes back when it finds a place again.
        co_await WaitUntil([this] { return !tooltip->tooltip->IsOn() || StandsInTheWayOfAChoice(); });
        if (!tooltip->tooltip->IsOn()) co_return;
        tooltip->tooltip->Hide();
    }
}

QList<QRectF> GameInfoBase::TablePlaces() const {
    QList<QRectF> places;
    GamePlayControl* host = GameManager::GamePlayControl();
    const GameInspectorElements* table = host ? host->InspectorElements() : nullptr;
    if (!table) return places;
    for (const PlayerActor* seat : table->allPlayers) {
        if (seat->bgRect) places.append(Scene::CanvasBounds(seat->bgRect));
    }
    for (const QQuickItem* item : table->infoTipsKeptClear) places.append(Scene::CanvasBounds(item));
    return places;
}

QList<QRectF> GameInfoBase::OpenChoices() const {
    QList<QRectF> open;
    for (const QPointer<QQuickItem>& panel : choicePanels) {
        if (panel && Scene::IsActiveInScene(panel)) open.append(Scene::CanvasBounds(panel));
    }
    return open;
}

bool GameInfoBase::StandsInTheWayOfAChoice() const {
    const QList<QRectF> open = OpenChoices();
    if (open.isEmpty()) return false;
    // While the player chooses, only where it covers nothing that must stay in sight, as the seats whose bids the
    // choice turns on; and where it rests, not as it pops in, larger for a moment.
    return !isPlacedClearOfMust ||
           std::ranges::any_of(open, [this](const QRectF& panel) { return panel.intersects(restingBubble); });
}

void GameInfoBase::UpdateDetails() {
    const RoomParser room = RoomParser::MyCurrentRoomParser();
    roomReward->SetRewardAmount(room.RoomReward());
    potReward->SetRewardAmount(room.PotReward());
    UpdateCupIcon();

    const bool isBlurred = room.BlurredJackpot() && GameManager::GameHud()->CurrentGameStatus() != GAME_STATES::IN_GAME;
    Scene::SetActive(jackpotBlur, isBlurred);
    potReward->rewardText->SetActive(!isBlurred);

    if (tooltip && GamePlayControl::CurrentGame()) tooltip->UpdateDetails();
}

int GameInfoBase::TeamCupShare() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    const int cups = RoomParser::MyCurrentRoomParser().TeamCupAmount();
    return game && game->IsPaired() ? cups / 2 : cups;
}

void GameInfoBase::UpdateCupIcon() {
    const auto account = GameManager::Account();
    if (teamEventItem) teamEventItem->Setup(TeamCupShare(), account ? account->TeamConfig().cupAsset : "", "Icon");
    SetHasCupReward(RoomParser::MyCurrentRoomParser().TeamCupAmount() > 0);
}

void GameInfoBase::ShowTooltip(int line) {
    shownLine = line;
    if (line == REWARD_TIP && tooltip) tooltip->ShowRewardTip();
    if (line == TARGET_TIP && tooltip) tooltip->ShowPotTip();
    if (line == CUP_TIP && teamEventItem) teamEventItem->tooltip->Show();
    // Its words are in: its size is known.
    if (line != CUP_TIP && tooltip) PlaceTooltip(*tooltip->tooltip, line);
}

void GameInfoBase::OnDeactivated() {
    listening.Clear();
    placed = {};
}

const QQuickItem* GameInfoBase::Explained(int line) const {
    if (line == CUP_TIP) return teamEventItem;
    return line >= 0 && line < tipButtons.size() ? tipButtons[line] : nullptr;
}

QList<float> GameInfoBase::Wordings() const {
    QList<float> wordings{widestTipWording};
    for (const float wording : tipWordings) {
        if (wording < widestTipWording) wordings.append(wording);
    }
    return wordings;
}

void GameInfoBase::OnLateFrame() {
    UITooltip* shown = tooltip && tooltip->tooltip->IsOn()  ? tooltip->tooltip
                       : cupsTooltip && cupsTooltip->IsOn() ? cupsTooltip
                                                            : nullptr;
    // A tip that shows again finds its place anew, as the cards have moved meanwhile; while one waits for a place
    // clear of the choices, it is placed again only where a choice opens or closes.
    if (!shown) {
        if (!explaining) placed = {};
        return;
    }
    // The cups' tip shows by itself the first time that the table names them; and a tip that shows finds its place
    // again when the screen changes shape under it.
    PlaceTooltip(*shown, shown == cupsTooltip ? CUP_TIP : shownLine);
}

GameInfoBase::Frame GameInfoBase::FrameOf(const UITooltip& shown, int line) const {
    // Canvas y runs upwards: a bound's bottom() is its upper edge.
    Frame frame{.bounds = Scene::CanvasBounds(this)};
    frame.unitsPerCanvasUnit = width() / std::max(1.0, frame.bounds.width());
    const auto onCanvas = [&](QPointF point) {
        return QPointF(frame.bounds.left() + point.x() / frame.unitsPerCanvasUnit,
                       frame.bounds.bottom() - point.y() / frame.unitsPerCanvasUnit);
    };
    // At its full size, even while it pops in.
    const QSizeF size = QSizeF(shown.rect->width(), shown.rect->height()) / frame.unitsPerCanvasUnit;
    const double tail = tailLength / frame.unitsPerCanvasUnit;
    if (const QQuickItem* explained = Explained(line)) {
        // Its home hangs under the middle of what it explains; its tail stays under that, in from its ends, and in
        // from the bubble's.
        frame.tailY = line == CUP_TIP ? explained->mapToItem(this, QPointF(0, explained->height())).y() : belowTooltipY;
        const double start = onCanvas(explained->mapToItem(this, QPointF(0, 0))).x();
        const double end = onCanvas(explained->mapToItem(this, QPointF(explained->width(), 0))).x();
        frame.middle = (start + end) / 2;
        frame.under = std::max(0.0, (end - start) / 2 - explainedInset / frame.unitsPerCanvasUnit);
        frame.inset = tailInset / frame.unitsPerCanvasUnit;
        const double top = onCanvas(QPointF(0, frame.tailY)).y() - tail;
        frame.below = QRectF(QPointF(frame.middle - size.width() / 2, top - size.height()), size);
        frame.reach = std::max(0.0, frame.under + size.width() / 2 - frame.inset);
    }
    // Beside the pot, by its end.
    if (mayTipStandBeside) {
        frame.besideTail = line == REWARD_TIP ? rewardTooltipPos : potTooltipPos;
        const QPointF besideOnCanvas = onCanvas(*frame.besideTail);
        const double besideTop =
            besideOnCanvas.y() + std::min(size.height() / 2, besideTailDrop / frame.unitsPerCanvasUnit);
        frame.beside = QRectF(QPointF(besideOnCanvas.x() + tail, besideTop - size.height()), size);
    }
    return frame;
}

void GameInfoBase::OfferTip(Placer& placer, const UITooltip& shown, int line, int wording) const {
    // Each wording is two forms, hanging below and standing beside; neither goes beside what it explains nor anywhere
    // on the screen, where its tail would leave that.
    using Leeway = Placer::Floater::Form::Leeway;
    const Frame frame = FrameOf(shown, line);
    Placer::Floater tip{.mostNudges = 0};
    if (frame.below) {
        tip.forms.append({.stances = {{.body = *frame.below, .form = 2 * wording, .kind = "below"}},
                          .leeway = Leeway::Across(-frame.reach, frame.reach),
                          .isBesideTargets = false,
                          .isOnGrid = false});
    }
    if (frame.beside) {
        tip.forms.append({.stances = {{.body = *frame.beside, .form = 2 * wording + 1, .kind = "beside"}},
                          .leeway = Leeway::None(),
                          .isBesideTargets = false,
                          .isOnGrid = false});
    }
    placer.Offer(tip);
}

GameInfoBase::Hanging GameInfoBase::HangingOf(const Frame& frame, const Placer::Place& place) {
    if (place.form % 2 == 1 || !frame.below) return {.isBelow = false, .tail = frame.besideTail.value_or(QPointF())};
    // The tail as near the middle of what it explains as the bubble, moved across, lets it.
    const double bubbleMiddle = frame.middle + place.anchor.x();
    const double halfWidth = frame.below->width() / 2;
    const double low = std::max(frame.middle - frame.under, bubbleMiddle - halfWidth + frame.inset);
    const double high = std::min(frame.middle + frame.under, bubbleMiddle + halfWidth - frame.inset);
    const double tailX = std::clamp(frame.middle, low, std::max(low, high));
    return {.isBelow = true,
            .shift = (bubbleMiddle - tailX) * frame.unitsPerCanvasUnit,
            .tail = {(tailX - frame.bounds.left()) * frame.unitsPerCanvasUnit, frame.tailY}};
}

void GameInfoBase::PlaceTooltip(UITooltip& shown, int line) {
    if (!shown.rect) return;
    Scene::ForceLayout(shown.rect);
    // Again where the screen changes shape, or the table makes way for my turn or comes back, while it shows.
    double opacity = 1;
    for (const QQuickItem* item = this; item; item = item->parentItem()) opacity *= item->opacity();
    const auto keyFor = [&] {
        return Placed{
            &shown,  line,          shown.rect->size(), Stage::Current().CanvasSize(), Scene::CanvasBounds(this),
            opacity, OpenChoices(), TablePlaces()};
    };
    // A tip that shows looks again now and then: what it gave way to, a banner that names the round, may be gone, or
    // such a banner may have come up under it.
    const bool looksAgain = shown.IsOn() && Clock::GameSeconds() >= placedAt + secondsBetweenLooks;
    const Placed now = keyFor();
    const bool isSame = now == placed;
    // The seats glide to their places and the table fades as my turn comes and goes: while they glide it holds its
    // place, and it looks again once they stand.
    const bool isTableGliding = now.table != lastTable;
    lastTable = now.table;
    Placed steady = now;
    steady.table = placed.table;
    steady.opacity = placed.opacity;
    const bool hasOnlyTheTableMoved = !isSame && steady == placed;
    if (isSame && !looksAgain) return;
    if (hasOnlyTheTableMoved && isTableGliding) return;
    // What it keeps in sight: the cards that rest. While any card flies it holds its place, and once all rest it looks
    // again; a look that finds all as it was keeps its place without laying out its wordings anew.
    const Kept kept = Gather(shown);
    if (isSame || hasOnlyTheTableMoved) {
        placedAt = Clock::GameSeconds();
        if (kept.isAnyCardInFlight || (isSame && kept.sights == lastSights)) return;
    }

    // Its home is under what it explains, its words as wide as they may run; then along under the panel and beside it.
    // Narrower wordings are its other forms, weighed only where the wider ones leave no place that keeps everything in
    // sight: the placer takes the one that covers the least, of equals the widest.
    const QVector2D size = Stage::Current().CanvasSize();
    Placer placer(QRectF(-size.x() / 2, -size.y() / 2, size.x(), size.y()), screenMargin, keptGap);
    KeepInSight(placer, kept.sights);
    lastSights = kept.sights;
    if (lastPlace && placed.tip == &shown && placed.line == line) placer.Prefer(*lastPlace);
    const QList<float> wordings = Wordings();
    const auto offer = [this, &shown, line, &wordings](Placer& into, int wording) {
        SetTipWording(wordings[wording]);
        Scene::ForceLayout(shown.rect);
        OfferTip(into, shown, line, wording);
    };
    offer(placer, 0);
    for (int wording = 1; wording < int(wordings.size()); ++wording) {
        placer.TryIfNeeded([&offer, wording](Placer& more) { offer(more, wording); });
    }
    const Placer::Placement chosen = placer.Best();
    SetTipWording(wordings[chosen.place.form / 2]);
    Scene::ForceLayout(shown.rect);
    const Hanging hanging = HangingOf(FrameOf(shown, line), chosen.place);
    placed = keyFor();
    placedAt = Clock::GameSeconds();
    isPlacedClearOfMust = chosen.coversMust.isEmpty();
    lastPlace = chosen.place;
    restingBubble = chosen.place.body;
    // The journeys' pictures read the tip where they show it, popping in or not.
    Placements::Watch(shown.objectName(),
                      [info = QPointer<const GameInfoBase>(this), tip = QPointer<const UITooltip>(&shown)] {
                          return info && tip ? info->PlacedNow(*tip) : std::nullopt;
                      });

    SetIsTipBelow(hanging.isBelow);
    SetTipShift(float(hanging.shift));
    shown.QQuickItem::setPosition(shown.parentItem()->mapFromItem(this, hanging.tail));
}

std::optional<Placer::Placement> GameInfoBase::PlacedNow(const UITooltip& shown) const {
    if (!shown.IsOn() || !shown.rect || !lastPlace || placed.tip != &shown || !shown.IsActiveInScene())
        return std::nullopt;
    for (const QQuickItem* item = shown.rect; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0) return std::nullopt;
    }
    const QVector2D size = Stage::Current().CanvasSize();
    Placer placer(QRectF(-size.x() / 2, -size.y() / 2, size.x(), size.y()), screenMargin, keptGap);
    KeepInSight(placer, Gather(shown).sights);
    placer.Try({.body = Scene::CanvasBounds(shown.rect), .anchor = lastPlace->anchor, .kind = lastPlace->kind});
    return placer.Best();
}

GameInfoBase::Kept GameInfoBase::Gather(const UITooltip& shown) const {
    Kept kept;
    GamePlayControl* host = GameManager::GamePlayControl();
    GameInspectorElements* table = host ? host->InspectorElements() : nullptr;
    QQuickItem* hud = GameManager::GameHud();
    QList<QQuickItem*> all = Scene::Subtree(hud);
    if (table && !hud->isAncestorOf(table)) all += Scene::Subtree(table);
    const auto keep = [&kept](const QString& name, const QQuickItem* item, Placer::Need need) {
        if (IsInSight(item)) kept.sights.append({name, Scene::CanvasBounds(item), need});
    };
    for (const QQuickItem* item : all) {
        // Nor what gives way to it as it opens, as the cups' own tip.
        if (shown.isAncestorOf(item) || (tooltip && &shown == tooltip->tooltip && tooltip->Closes(item))) continue;
        // Every word that shows: names, amounts, what the felt says.
        if (const auto* label = dynamic_cast<const Label*>(item); label && !label->Text().isEmpty())
            keep(label->Text(), item, Placer::Need::Must);
        // A card on its way is not where it will lie: only the cards that rest count.
        if (const auto* card = dynamic_cast<const CardActor*>(item)) {
            if (card->IsMoving() && IsInSight(card))
                kept.isAnyCardInFlight = true;
            else
                keep("a tile", item, Placer::Need::Should);
        }
        // And the pages that the opened groups lie on, padding and all.
        if (item->objectName() == "Page") keep("an opened group", item, Placer::Need::Should);
    }
    if (table) {
        // A seat with the button that offers it a gift, beside its photo.
        for (PlayerActor* seat : table->allPlayers) {
            keep(seat->objectName() + "'s photo", seat->bgRect, Placer::Need::Must);
            keep(seat->objectName() + "'s gift", Scene::FindByName(seat, "Gift"), Placer::Need::Must);
        }
        for (const QQuickItem* item : table->infoTipsKeptClear) keep(item->objectName(), item, Placer::Need::Should);
    }
    // The choices that the table asks, whole: their titles, their buttons and their clocks.
    for (const QRectF& choice : OpenChoices())
        kept.sights.append({"the choice being asked", choice, Placer::Need::Must, choiceGap});
    // The top panel's controls, the menu's button and the row of top buttons, but not this panel's own.
    for (QQuickItem* item : Scene::Subtree(Scene::FindByName(hud, "TopPanel"))) {
        if (dynamic_cast<Button*>(item) && !isAncestorOf(item)) keep(item->objectName(), item, Placer::Need::Must);
    }
    return kept;
}

void GameInfoBase::KeepInSight(Placer& placer, const QList<Sight>& sights) {
    for (const Sight& sight : sights) placer.Keep(sight.name, sight.rect, sight.need, sight.gap);
}

}  // namespace tessel
