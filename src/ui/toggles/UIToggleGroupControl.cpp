#include "ui/toggles/UIToggleGroupControl.h"

#include "platform/system/Error.h"

namespace tessel {

QList<Toggle*> UIToggleGroupControl::Toggles() {
    CollectWhenOutdated();
    QList<Toggle*> living(toggles->begin(), toggles->end());
    living.removeAll(nullptr);
    return living;
}

void UIToggleGroupControl::SetSelectedIndex(int index) {
    const QList<Toggle*> all = Toggles();
    if (index == -1) return group.SetAllTogglesOff();
    Require(all.value(index), "The toggle")->SetIsOn(true);
}

void UIToggleGroupControl::CollectWhenOutdated() {
    if (!toggles || (listStatus == LIST_STATUS::AUTO && Children() != childrenWhenCollected)) UpdateToggleList();
}

void UIToggleGroupControl::UpdateToggleList() {
    selectedIndex = -1;
    ForgetToggles();
    toggles.emplace();
    if (listStatus == LIST_STATUS::MANUAL) {
        for (Toggle* toggle : manualToggles) toggles->append(toggle);
    } else {
        Collect(this);
    }
    childrenWhenCollected = Children();

    group.SetAllowSwitchOff(allowSwitchOff);
    for (int index = 0; index < toggles->size(); ++index) {
        Toggle* toggle = toggles->at(index);
        toggle->OnValueChanged.AddListener(this, &UIToggleGroupControl::ToggleStateChanged);
        toggle->SetGroup(&group);
        if (toggle->IsOn() && toggle->IsActiveSelf()) selectedIndex = index;
    }
}

void UIToggleGroupControl::Collect(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (!addDeactiveObjectsOnAuto && !Scene::IsActiveSelf(child)) continue;
        if (auto* toggle = qobject_cast<Toggle*>(child)) toggles->append(toggle);
        Collect(child);
    }
}

void UIToggleGroupControl::ForgetToggles() {
    if (!toggles) return;
    for (Toggle* toggle : *toggles) {
        if (toggle) toggle->OnValueChanged.RemoveListener(this, &UIToggleGroupControl::ToggleStateChanged);
    }
    toggles.reset();
}

void UIToggleGroupControl::ToggleStateChanged() {
    const int index = int(toggles->indexOf(group.ActiveToggle()));
    const int firstOn = group.ActiveToggle() ? index : -1;
    if (std::exchange(selectedIndex, firstOn) != firstOn && firstOn != -1) OnValueChangeEvent.Execute(firstOn);
}

QQuickItem* UIToggleGroupControl::TargetGraphic(Toggle* toggle) {
    auto* graphic = toggle->property("targetGraphic").value<QQuickItem*>();
    return graphic ? graphic : toggle;
}

void UIToggleGroupControl::PaintToggles(int selected, const QColor& selectedColor, const QColor& normalColor) {
    const QList<Toggle*> all = Toggles();
    for (Toggle* toggle : all) {
        TargetGraphic(toggle)->setProperty("color", toggle == all.value(selected) ? selectedColor : normalColor);
    }
}

}  // namespace tessel
