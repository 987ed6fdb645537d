/*
 * Fits the rack to the screen before the base class computes its cells: the column count, the
 * board's width and the first cell's position all come from the safe area and the cell pitch. When
 * that fails or gives too few columns, a fixed narrowest layout is used. A copy of the cells can
 * be saved and later put back card by card.
 */
#include "table/slots/BoardSlotController.h"

#include "app/GameManager.h"
#include "app/logging/Logger.h"
#include "games/okey/rules/Tile.h"
#include "platform/scene/Stage.h"
#include "platform/system/Error.h"
#include "ui/layout/ScreenEdges.h"

namespace tessel {

void BoardSlotController::OnActivated() {
    for (Button* sortButton : {sortPairBtn, sortRunSetBtn}) {
        if (sortButton) sortButton->SetInteractable(GameManager::GameStatus() != GAME_STATUSES::TUTORIAL);
    }
}

void BoardSlotController::SetSlots(int rowCount, int, int pageCount) {
    // FitToScreen shifts the board from where it stands, so x goes back to 0 first; otherwise each
    // call would add another notch offset.
    Scene::SetPosition(boardRect, {0, Scene::Position(boardRect).y()});
    int columns = 0;
    startParentSizeVec = QVector2D(1, 1);
    try {
        columns = FitToScreen();
    } catch (const Error&) {
        const Stage& stage = Stage::Current();
        const QQuickItem* shown = Panel();
        const QString figures = QString(
                                    "panel.rect.size.x: %1 Screen.width:%2 Screen.safeArea.width: %3 "
                                    "panel.rect.size.y: %4 boardRect.sizeDelta.y: %5 slotStartOffset.x: %6 "
                                    "offset.x: %7 Screen.safeArea.x: %8 Screen.height:%9 startParentSizeVec:%10")
                                    .arg(shown->width())
                                    .arg(stage.ScreenSize().x())
                                    .arg(stage.SafeArea().width())
                                    .arg(shown->height())
                                    .arg(boardRect->height())
                                    .arg(slotStartOffset.x())
                                    .arg(offset.x())
                                    .arg(stage.SafeArea().x())
                                    .arg(stage.ScreenSize().y())
                                    .arg(QString("(%1, %2)").arg(startParentSizeVec.x()).arg(startParentSizeVec.y()));
        Logger::LogInfo(figures, LOG_TAGS::GAME);
        Logger::LogError("Invalid column size of slot controller!", LOG_TAGS::GAME);
    }
    // Catches both a failed fit, which leaves columns at 0, and a screen with room for fewer than
    // 16.
    if (columns < minColumnCount) columns = UseNarrowest();

    OnColumnCountChosen.Execute(columns);
    SlotController::SetSlots(rowCount, columns, pageCount);
}

int BoardSlotController::FitToScreen() {
    const float pitch = float(offset.x());
    if (pitch <= 0) throw Error("The rack's cells have no width.");

    startParentSizeVec = GetVectorOnScaledCanvas(float(Stage::Current().SafeArea().width()), boardHeight);
    // With a width of 1000, a margin of 20 and a pitch of 50 this is 910 / 50 = 18.2, rounded up
    // to 19 columns. They take 950 of the 960 units between the margins.
    const int columns = int(std::ceil((startParentSizeVec.x() - 2 * slotStartOffset.x() - pitch) / pitch));
    SetBoardSize(columns);

    // Centres the columns on x = 0: for 19 columns of pitch 50 the first is at 50 - 500 = -450 and
    // the last at 450.
    const QVector2D centredStart(pitch - pitch * (columns + 1) / 2, slotStartOffset.y());
    startPos = SafeArea::GetUnsymmetricalNotchScreenOffset(centredStart);
    Scene::SetPosition(boardRect, SafeArea::GetUnsymmetricalNotchScreenOffset(Scene::Position(boardRect)));
    return columns;
}

int BoardSlotController::UseNarrowest() {
    // The base version is named because the override would only return startPos itself.
    startPos = SlotController::StartPos();
    SetBoardSize(minColumnCount);
    return minColumnCount;
}

void BoardSlotController::SetBoardSize(int columns) {
    Scene::SetSize(boardRect, QVector2D(offset.x() * (columns + 1), boardRect->height()));
}

void BoardSlotController::SaveCurrentSlotState() {
    lastStateSlots = ActiveSlots();
}

// Call it only when CanReloadLastState agrees, as Put throws for a cell outside the grid. The loop
// runs over a copy because Put raises OnSlotsUpdated, and a listener may save or clear the state
// meanwhile. A card overwritten by another is in no cell until its own turn comes.
void BoardSlotController::ReloadLastState() {
    for (const Slot& remembered : std::vector(lastStateSlots)) {
        if (!remembered.IsEmpty()) Put(remembered.Index, remembered.Card, 0, true, false);
    }
}

// Empty cells may lie outside the grid, since the reload skips them. With nothing saved the answer
// is true.
bool BoardSlotController::CanReloadLastState() const {
    return std::ranges::all_of(lastStateSlots, [this](const Slot& remembered) {
        return remembered.IsEmpty() ||
               (remembered.Index.Row < TotalRowCount() && remembered.Index.Column < ColumnCount());
    });
}

CardActor* BoardSlotController::GetFakeOkeyFromBoard() const {
    for (CardActor* tile : CardActors()) {
        // Card backs are ruled out before the tile rules see the id.
        if (tile->Id() != CardActor::CARD_BACK && okey::Tile::IsFakeOkey(tile->Id())) return tile;
    }
    return nullptr;
}

}  // namespace tessel
