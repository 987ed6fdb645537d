/*
 * Holds the scene objects and tunable values that the Okey tables work with, for Classic and Okey
 * 101 alike. OkeyGame keeps a pointer to it and reads or switches these elements as moves arrive,
 * so the rules stay in the game and the looks in the template. Input takes the other way:
 * OnCreated connects the buttons to the input control. Elements that differ between the variants
 * stand side by side, and the game picks its own.
 */
#pragma once

#include "games/okey/areas/CellControllerGroup.h"
#include "games/okey/panels/Okey101ExpandPanel.h"
#include "games/okey/panels/Okey101MiddleInfoPanel.h"
#include "games/okey/panels/Okey101RightPanel.h"
#include "games/okey/panels/Okey101ScorePanel.h"
#include "games/okey/panels/OkeyMiddlePanel.h"
#include "games/okey/panels/OpenHandAnimPanel.h"
#include "games/okey/piles/ThrowDeckArgs.h"
#include "games/okey/popovers/FakeOkeyReminderPopover.h"
#include "games/okey/popovers/GoPairPopover.h"
#include "table/layouts/GameInspectorElements.h"
#include "table/slots/BoardSlotController.h"
#include "ui/states/StateBy.h"

namespace tessel::okey {

/// The layout of the Okey tables.
class OkeyInspectorElements : public GameInspectorElements {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Which variant the template arranges itself for.
    SCENE_STATE(bool, isClassic, SetIsClassic, true);

    // The rack.
    SCENE_REF(BoardSlotController, boardSlotController);
    SCENE_VALUE(int, boardRowCount, 2);
    // A starting value: when the screen changes, FitRackToScreen resizes the rack with what
    // SlotControllerIndexes returns.
    SCENE_VALUE(int, boardColumnCount, BoardSlotController::minColumnCount);
    SCENE_REF(SlotControllerGroup, okeySlotControllerGroup);
    SCENE_REF(SlotControllerGroup, okey101SlotControllerGroup);
    // Both sort states hold SORT_BTN_STATE values. FitRackToScreen reads sortRunSetBtnState to
    // learn whether the buttons are closed, so the two should change together.
    SCENE_REF(StateBy, sortPairBtnState);
    SCENE_REF(StateBy, sortRunSetBtnState);
    SCENE_REF(FakeOkeyReminderPopover, fakeOkeyReminderPopover);

    // The piles, from my own on, and the middle.
    SCENE_LIST(ThrowDeckArgs, allPlayerThrowDecks);
    SCENE_REF(OkeyMiddlePanel, okeyMiddlePanel);
    SCENE_REF(QQuickItem, stackMiddle);
    SCENE_REF(Label, deckSizeText);
    SCENE_REF(Picture, indicatorCardImage);
    // Drawn tiles start from the canvas position of this picture.
    SCENE_REF(Picture, stackCardImage);
    SCENE_REF(GamePlacement, okeyFinishDeckClassic);
    SCENE_REF(GamePlacement, okeyFinishDeckOkey101);

    // Going for pairs.
    SCENE_REF(GoPairPopover, goPairPopover);
    // Holds PAIR_STATES values. Change it through OkeyGame::UpdatePairButtons, which also looks
    // after spectators and the popover.
    SCENE_REF(StateBy, pairBtnStates);
    SCENE_REF(GoPairUIUpdater, goPairUIUpdater);

    // Hints.
    SCENE_REF(QQuickItem, highlightTakeCardFromPlayer);
    SCENE_REF(QQuickItem, highlightTakeFromDeck);
    // Appears only along with highlightTakeFromDeck, as firstInfoPlayCard does with
    // highlightPlayCard.
    SCENE_REF(QQuickItem, firstInfoTakeCardFromDeck);
    SCENE_REF(QQuickItem, highlightPlayCard);
    SCENE_REF(QQuickItem, firstInfoPlayCard);
    SCENE_REF(QQuickItem, highlightFinishGame);
    SCENE_REF(QQuickItem, highlightFinishGameOrContinue);
    SCENE_REF(QQuickItem, highlightGiveBack);

    // Okey 101.
    SCENE_REF(CellControllerGroup, cellControllerGroup);
    // Rows times columns times pages gives the cells: 13 x 13 x 2 = 338 for runs and sets, 13 x 6
    // x 1 = 78 for pairs.
    SCENE_VALUE(int, runSetCellContRowCount, 13);
    SCENE_VALUE(int, runSetCellContColumnCount, 13);
    SCENE_VALUE(int, runSetCellContPageCount, 2);
    SCENE_VALUE(int, pairCellContRowCount, 13);
    SCENE_VALUE(int, pairCellContColumnCount, 6);
    SCENE_VALUE(int, pairCellContPageCount, 1);
    SCENE_REF(Okey101ScorePanel, okey101ScorePanel);
    SCENE_REF(Okey101RightPanel, okey101RightPanel);
    SCENE_REF(Okey101MiddleInfoPanel, okey101MiddleInfoPanel);
    SCENE_REF(Okey101ExpandPanel, okey101ExpandPanel);
    SCENE_REF(OpenHandAnimPanel, openHandAnimPanel);

    // Seconds that a drawn tile takes to fade out towards another player's seat;
    // takeFromPlayerTime does the same for a taken discard.
    SCENE_VALUE(float, takeFromDeckTime, 0.5f);
    SCENE_VALUE(float, takeFromPlayerTime, 0.5f);
    SCENE_VALUE(float, turnChangeAnimTime, 0.4f);

protected:
    void OnCreated() override;

private:
    // The buttons that no panel owns.
    SCENE_LIST(Button, goBackSortButtons);
    SCENE_REF(Button, sortPairButton);
    SCENE_REF(Button, sortRunSetButton);
    SCENE_REF(Button, goPairButton);
    SCENE_REF(Button, showDiscardsButton);
    SCENE_REF(Button, hideDiscardsButton);
    SCENE_REF(Button, giveBackButton);
    SCENE_REF(Button, putHereButton);
};

}  // namespace tessel::okey
