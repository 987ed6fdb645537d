#pragma once

#include "platform/scene/widgets/Label.h"
#include "ui/layout/Placer.h"

#include <optional>

namespace tessel {

class UserVariableUpdateViewModel;

/// The player's chips or tessel money. It follows the server, flashing each change.
class IAPBtnFeature : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(CHIP_STRING_FORMAT, SHORT, LONG);
    NESTED_ENUM(TYPE, CHIP, TESSEL_MONEY);

    /// A screen switches it off to hold a win back until its own animation has shown it.
    SCENE_VALUE(bool, autoUpdate, true);

    qint64 CurrentAmount() const;
    QString CurrentVariableName() const;
    /// The amount last shown, or being counted to.
    qint64 CurrentBalance() const { return currentBalance; }
    /// Whether the shown amount still rolls towards the balance.
    bool IsCounting() const { return counting.IsRunning(); }
    void UpdateUserAmount() { UpdateUserAmount(CurrentAmount(), false); }
    void UpdateUserAmount(qint64 newBalance, bool playAnim);
    QString ToShortString(qint64 value) const;
    QString ToLongString(qint64 value) const;

    /// Flashes the difference in a label that holds an animator with a "Play" trigger, such as BalanceFlash.
    static void AnimateChip(qint64 currentBalance, qint64 newBalance, Label* chipUpdateText);

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    SCENE_REF(Label, chipsText);
    SCENE_OPTIONAL(Label, chipUpdateText);
    SCENE_ENUM(CHIP_STRING_FORMAT, chipStringFormat, CHIP_STRING_FORMAT::SHORT);
    SCENE_VALUE(bool, useCounterAnim, false);
    SCENE_ENUM(TYPE, currentType, TYPE::CHIP);

    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void ShowCurrentBalance();
    /// Puts the flash where it covers nothing of the screen: hanging under the pill, its home, else beside it.
    void PlaceFlash();
    /// The flash's plate with its figures at `at`, in window points, over all of its drift.
    QRectF PlateAt(QPointF at) const;
    /// What the flash leaves in sight: every word, button and small picture of the screen that holds its header.
    void KeepInSight(Placer& placer) const;
    /// What the flash covers where it is drawn now; none while it does not show.
    std::optional<Placer::Placement> FlashPlacedNow() const;

    /// How far its plate reaches past its figures, and how far beside the pill it stands.
    static constexpr double plateReach = 12;
    static constexpr double flashGap = 8;

    Subscriptions listening;
    RoutineHandle counting;
    qint64 currentBalance = 0;
    /// Where the flash was put last, for the reports.
    QString placedKind;
};

}  // namespace tessel
