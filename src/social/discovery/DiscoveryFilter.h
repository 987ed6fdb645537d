#pragma once

#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Slider.h"
#include "protocol/discovery/DiscoveryFilterSettings.h"
#include "ui/popovers/BaseOfPopover.h"
#include "ui/toggles/UIToggleGroupControl.h"

namespace tessel::social {

/// One end of the age range: a slider and a number field that keep a gap to the other end.
class BaseOfAge : public Tracked {
public:
    virtual ~BaseOfAge() = default;
    void Bind(Slider* ownSlider, InputField* field, Slider* opposite, int interval);
    virtual int InputDefaultValue() const { return 0; }
    virtual int Age() const { return 0; }
    virtual float AgeToSliderValue(int age) const { return 0; }

    void OnSliderValueChange(float value);
    void OnInputChange(const QString& text);

protected:
    QPointer<Slider> slider;
    QPointer<InputField> inputfield;
    QPointer<Slider> oppositeSlider;
    int slidersInterval = 0;
};

/// Its slider rises with the age.
class MinAge : public BaseOfAge {
public:
    int InputDefaultValue() const override { return DiscoveryFilterSettings::MIN_AGE; }
    int Age() const override { return int(slider->Value()) + DiscoveryFilterSettings::MIN_AGE; }
    float AgeToSliderValue(int age) const override { return float(age - DiscoveryFilterSettings::MIN_AGE); }
};

/// Its slider falls as the age rises.
class MaxAge : public BaseOfAge {
public:
    int InputDefaultValue() const override { return DiscoveryFilterSettings::MAX_AGE; }
    int Age() const override { return DiscoveryFilterSettings::MAX_AGE - int(slider->Value()); }
    float AgeToSliderValue(int age) const override { return float(DiscoveryFilterSettings::MAX_AGE - age); }
};

/// Whom discovery proposes: a gender and an age range, applied when the pop-up closes.
class DiscoveryFilter : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    /// A toggle for each GENDERS value.
    SCENE_REF(UIToggleGroupControl, genderToggleGroup);
    SCENE_REF(Slider, minAgeSlider);
    SCENE_REF(InputField, minAgeField);
    SCENE_REF(Slider, maxAgeSlider);
    SCENE_REF(InputField, maxAgeField);
    SCENE_VALUE(int, sliderInterval, 6);

public:
    int MinAgeValue() const { return minAge.Age(); }
    int MaxAgeValue() const { return maxAge.Age(); }

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    MinAge minAge;
    MaxAge maxAge;
};

}  // namespace tessel::social
