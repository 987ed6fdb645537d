/*
 * Keeps the entries apart from the rows that show them. Rows are built when the popup opens, or at
 * once for an entry added while it is open, and are reused at later openings. Selections by index,
 * by text or by a click on a row all end in `SetSelectedIndex`, which marks the row and sets the
 * text before it raises the event.
 */
#include "ui/dropdown/UIDropDown.h"

#include "app/audio/AudioManager.h"
#include "platform/scene/Templates.h"

namespace tessel {

void UIDropDown::OnCreated() {
    button->OnClick.AddListener(this, &UIDropDown::OnShowPopupClicked);
    if (blocker) blocker->OnClick.AddListener(this, &UIDropDown::ClosePopup);
}

void UIDropDown::AddItem(const QString& text, std::any param) {
    items.append({text, std::move(param), {}});
    if (popupviewStatus) CreateItem(items.last());
}

void UIDropDown::Clear() {
    // The list is emptied before the first row is destroyed, so code that runs meanwhile finds no
    // entries.
    for (const ItemArgs& entry : std::exchange(items, {})) Scene::Destroy(entry.dropDownItem);
}

void UIDropDown::SetSelectedIndex(int index) {
    if (index < 0 || index >= items.size()) throw Error("Value can not bigger then items.Count");
    selectedIndex = index;
    MarkSelectedRow();
    dropDownText->SetText(items[index].Text);
    OnValueChangeEvent.Execute(index, items[index]);
}

void UIDropDown::SetSelectedText(const QString& text) {
    const auto found = std::ranges::find(items, text, &ItemArgs::Text);
    // Of several entries with the same text, the first is selected.
    if (found != items.end()) SetSelectedIndex(int(found - items.begin()));
}

void UIDropDown::OnShowPopupClicked() {
    AudioManager::Play(SOUNDS::TOOLTIP);
    SetPopupviewStatus(true);
}

void UIDropDown::SetPopupviewStatus(bool isOpen) {
    popupviewStatus = isOpen;
    Scene::SetActive(popupView, isOpen);
    if (!isOpen) return;
    for (ItemArgs& entry : items) {
        if (!entry.dropDownItem) CreateItem(entry);
    }
    // A selection made while the popup had no rows could not mark one, so the mark is set again
    // here.
    MarkSelectedRow();
}

// Needs the entry as it lies in `items`, not a copy: the row's index is its distance from the
// start of the list, 2 for the third entry.
void UIDropDown::CreateItem(ItemArgs& entry) {
    auto* row = Instantiate<UIDropDownItem>(itemTemplate, contentView);
    row->toggleText->SetText(entry.Text);
    row->Param = entry.Param;
    // Entries only leave all at once, so a row keeps its index.
    row->OnValueChanged.AddListener(this,
                                    [this, index = int(&entry - items.constData())] { OnSelectedItemChange(index); });
    entry.dropDownItem = row;
}

void UIDropDown::MarkSelectedRow() {
    for (int index = 0; index < items.size(); ++index) {
        // Marks without notifying, because a row's change event counts as a pick and would select
        // again.
        if (UIDropDownItem* row = items[index].dropDownItem) row->SetIsOnWithoutNotify(index == selectedIndex);
    }
}

void UIDropDown::PlayPickSound() {
    AudioManager::Play(SOUNDS::BUTTON_CLICK);
}

void UIDropDown::OnSelectedItemChange(int index) {
    PlayPickSound();
    SetSelectedIndex(index);
    StartCoroutine(ClosePopupCoroutine());
}

Routine UIDropDown::ClosePopupCoroutine() {
    // Keeps the popup up for a tenth of a second, so that the new mark can be seen.
    co_await WaitSeconds(0.1);
    ClosePopup();
}

}  // namespace tessel
