/*
 * Show builds the bar and remembers it for Hide; a submit, the back button or a lost focus all end
 * in Complete.
 */
#include "ui/keyboard/Keyboard.h"

#include "platform/scene/Pointer.h"
#include "platform/scene/Templates.h"
#include "platform/system/PerRun.h"

namespace tessel {
namespace {

PerRun<QPointer<Keyboard>> instance;

}  // namespace

void Keyboard::Show(QQuickItem* go, Done callBack, int maxLength, const QString& placeHolder) {
    auto* bar = Instantiate<Keyboard>("Prefabs/Keyboard", go);
    *instance = bar;
    bar->callBack = std::move(callBack);
    bar->maxLength = maxLength;
    bar->placeHolderText->SetText(placeHolder);
    bar->keyboard->OnSubmit.AddListener(bar, &Keyboard::Complete);
    bar->keyboard->Focus();
}

void Keyboard::Hide() {
    Scene::Destroy(*instance);
}

void Keyboard::OnFrame() {
    if (Pointer::WasBackPressed() || !keyboard->IsFocused()) Complete({});
}

void Keyboard::Complete(const QString& text) {
    Destroy();
    // The callback is taken out before it runs, so entering Complete again calls nothing. With a
    // maxLength of 5, "Evening" arrives as "Eveni".
    if (const Done done = std::exchange(callBack, {})) done(text.left(maxLength));
}

}  // namespace tessel
