/*
 * Ties each age slider to its number field and to the slider of the other end, and copies the
 * filter between the settings and the widgets. Opening the pop-up loads the stored filter; closing
 * it stores what the widgets show. Typed ages and slider moves both end in OnSliderValueChange,
 * where the gap is kept.
 */
#include "social/discovery/DiscoveryFilter.h"

#include "app/GameManager.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel::social {

void BaseOfAge::Bind(Slider* ownSlider, InputField* field, Slider* opposite, int interval) {
    slider = ownSlider;
    inputfield = field;
    oppositeSlider = opposite;
    slidersInterval = interval;
    slider->OnValueChanged.AddListener(this, &BaseOfAge::OnSliderValueChange);
    inputfield->OnEndEdit.AddListener(this, &BaseOfAge::OnInputChange);
}

void BaseOfAge::OnSliderValueChange(float value) {
    // The writes below must not call back.
    slider->OnValueChanged.RemoveListeners(this);
    inputfield->OnEndEdit.RemoveListeners(this);
    // The two sliders run from opposite ends, so their sum must stay below the maximum by the
    // interval. With a maximum of 50, the other slider at 20 and an interval of 6, the room is 24,
    // and a drag to 30 lands on 24.
    const float room = oppositeSlider->MaxValue() - oppositeSlider->Value() - float(slidersInterval);
    slider->SetValueWithoutNotify(std::min(value, room));
    // Read after the slider is written, so the field shows the limited age and not the one asked
    // for.
    inputfield->SetTextWithoutNotify(QString::number(Age()));
    slider->OnValueChanged.AddListener(this, &BaseOfAge::OnSliderValueChange);
    inputfield->OnEndEdit.AddListener(this, &BaseOfAge::OnInputChange);
}

void BaseOfAge::OnInputChange(const QString& text) {
    bool isNumber = false;
    const int typed = text.trimmed().toInt(&isNumber);
    // Text that is no number falls back to the outer end of the range, which is slider value 0.
    OnSliderValueChange(AgeToSliderValue(isNumber ? typed : InputDefaultValue()));
}

void DiscoveryFilter::OnCreated() {
    minAge.Bind(minAgeSlider, minAgeField, maxAgeSlider, sliderInterval);
    maxAge.Bind(maxAgeSlider, maxAgeField, minAgeSlider, sliderInterval);
}

void DiscoveryFilter::OnShow() {
    const DiscoveryFilterSettings& filter = GameManager::OnlineGameSettings()->DiscoveryFilter();
    genderToggleGroup->SetSelectedIndex(int(filter.gender));
    maxAge.OnSliderValueChange(maxAge.AgeToSliderValue(filter.ageMax));
    minAge.OnSliderValueChange(minAge.AgeToSliderValue(filter.ageMin));
}

void DiscoveryFilter::OnHide() {
    const auto settings = GameManager::OnlineGameSettings();
    // Without settings there is nowhere to store the choice, so it is dropped.
    if (!settings) return;
    const auto gender = EnumFromInt<DiscoveryFilterSettings::GENDERS>(genderToggleGroup->SelectedIndex());
    // The maximum age comes before the minimum in this constructor.
    settings->SetDiscoveryFilter(
        DiscoveryFilterSettings(maxAge.Age(), minAge.Age(), gender.value_or(DiscoveryFilterSettings::GENDERS::ALL)));
}

}  // namespace tessel::social
