#pragma once

#include "platform/scene/widgets/Button.h"
#include "table/slots/SlotController.h"

namespace tessel {

/// The player's Okey rack. It has as many columns as the screen has room for, and can undo an automatic sort.
class BoardSlotController : public SlotController {
    Q_OBJECT
    QML_ELEMENT
    /// The rack's picture, which gets its width and its x here.
    SCENE_REF(QQuickItem, boardRect);
    /// x is the margin kept free at each side, y the height of the first row.
    SCENE_VALUE(QPointF, slotStartOffset);
    /// In screen pixels.
    SCENE_VALUE(float, boardHeight, 138);
    SCENE_OPTIONAL(Button, sortPairBtn);
    SCENE_OPTIONAL(Button, sortRunSetBtn);

public:
    static constexpr int minColumnCount = 16;

    BoardSlotController() { useRealSlots = false; }

    /// The screen decides the number of columns, whatever is asked for.
    void SetSlots(int rowCount, int columnCount, int pageCount) override;
    void SetBoardSize(int columnCount);

    void SaveCurrentSlotState();
    void ReloadLastState();
    void ResetLastStateGroups() { lastStateSlots.clear(); }
    /// Whether the cells hold the arrangement that was saved, as after a change of the number of columns they may not.
    bool CanReloadLastState() const;

    /// Null when the rack holds none.
    CardActor* GetFakeOkeyFromBoard() const;

    /// Raised with the number of columns, before the cells are built.
    Event<int> OnColumnCountChosen;

protected:
    void OnActivated() override;
    QVector2D StartPos() const override { return startPos; }

private:
    int FitToScreen();
    int UseNarrowest();

    std::vector<Slot> lastStateSlots;
    QVector2D startPos;
    /// The safe area's width and the board's height in canvas units, once worked out.
    QVector2D startParentSizeVec{1, 1};
};

}  // namespace tessel
