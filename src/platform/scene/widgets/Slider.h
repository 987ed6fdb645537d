#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// A value in a range, which the player drags unless the node is made untouchable (a progress bar).
/// Its template draws `fraction`.
class Slider : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float minValue READ MinValue WRITE SetMinValue NOTIFY valueChanged)
    Q_PROPERTY(float maxValue READ MaxValue WRITE SetMaxValue NOTIFY valueChanged)
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(float fraction READ Fraction NOTIFY valueChanged)

public:
    explicit Slider(QQuickItem* parent = nullptr);

    float MinValue() const { return minValue; }
    void SetMinValue(float min) { SetRange(min, maxValue); }
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float max) { SetRange(minValue, max); }
    void SetRange(float min, float max);
    float Value() const { return value; }
    /// Clamps, and raises OnValueChanged only when the value changes.
    void SetValue(float wanted) { Set(wanted, true); }
    void SetValueWithoutNotify(float wanted) { Set(wanted, false); }
    float Fraction() const;

    Event<float> OnValueChanged;

    SCENE_STATE(bool, wholeNumbers, SetWholeNumbers, false);
    SCENE_STATE(bool, pressed, SetPressed, false);
    /// The room at each end that the handle's centre never enters.
    SCENE_VALUE(double, endMargin, 0);

Q_SIGNALS:
    void valueChanged();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override { SetPressed(false); }
    void mouseUngrabEvent() override { SetPressed(false); }

private:
    void Set(float wanted, bool notify);

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

}  // namespace tessel
