#include "ui/rotator/InfoRotator.h"

namespace tessel {
namespace {

bool IsShown(const RotatorItem* entry) {
    return Scene::IsActiveSelf(entry->Item());
}

}  // namespace

void InfoRotator::OnCreated() {
    timer.SetOnTimeOver([this](Timer&) { OnTimeOver(); });
    if (animator) animator->OnCue.AddListener(this, &InfoRotator::OnAnimReady);
}

void InfoRotator::StartRotate(bool reset) {
    if (timer.IsRunning() && !reset) return;
    if (reset && animator) animator->SetTrigger("idle");
    index = 0;
    for (int place = 0; place < items.size(); ++place) {
        if (QQuickItem* line = items[place]->Item()) Scene::SetSiblingIndex(line, place);
    }
    StartTimer();
}

void InfoRotator::AddItem(RotatorItem* entry) {
    if (items.contains(entry)) return;
    items.append(entry);
    if (entry->Item()) Scene::SetParent(entry->Item(), stack);
}

RotatorItem* InfoRotator::CurrentItem() {
    if (index >= items.size()) index = 0;
    for (int tried = 0; tried < items.size() && !IsShown(items[index]); ++tried) SendCurrentToBack();
    return items.value(index);
}

void InfoRotator::SendCurrentToBack() {
    if (QQuickItem* line = items[index]->Item()) Scene::SetAsLastSibling(line);
    index = (index + 1) % int(items.size());
}

void InfoRotator::StartTimer() {
    timer.Stop();
    const RotatorItem* current = CurrentItem();
    if (!animator || !current) return;
    current->showTimeMs > 0 ? timer.Start(current->showTimeMs) : OnTimeOver();
}

void InfoRotator::OnTimeOver() {
    if (IsActiveInScene() && std::ranges::count_if(items, IsShown) != 1) animator->SetTrigger("change");
}

void InfoRotator::OnAnimReady() {
    // The change ends back in the idle clip, which holds the stack in place: an animator that catches up on its last
    // clip once a cover over it has gone then shows the line that has come into view, not the one after it.
    animator->SetTrigger("idle");
    stack->setY(0);
    if (!CurrentItem()) return;
    SendCurrentToBack();
    StartTimer();
    OnChange.Execute(CurrentItem()->Item());
}

void InfoRotator::OnChangeBtnClicked() {
    if (!timer.IsRunning()) return;
    timer.Stop();
    OnTimeOver();
}

}  // namespace tessel
