#pragma once

#include "platform/scene/widgets/Button.h"

namespace tessel {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleSet : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether the one that is on may be switched off.
    SCENE_STATE(bool, allowSwitchOff, SetAllowSwitchOff, false);

    /// Null when all are off.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void SwitchOffAllBut(const Toggle* kept, bool notify);

    QList<QPointer<Toggle>> toggles;
};

/// A button that stays on or off.
class Toggle : public Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOnWithoutNotify NOTIFY isOnChanged)
    Q_PROPERTY(tessel::ToggleSet* group READ Group WRITE SetGroup)

public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleSet* Group() const { return group; }
    void SetGroup(ToggleSet* set);

    /// Raised by taps and by SetIsOn; in a set, the toggle that goes off is told first.
    Event<bool> OnValueChanged;

Q_SIGNALS:
    void isOnChanged();

protected:
    void OnClicked() override;

private:
    void Set(bool on, bool notify);

    QPointer<ToggleSet> group;
    bool isOn = false;
};

}  // namespace tessel
