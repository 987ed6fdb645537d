/*
 * Each screen's opening and closing runs as a chain of answers: a before-hook may consent or
 * refuse, the active state changes, an after-hook finishes, and the caller gets one result. The
 * hooks may answer later, so the chain lives in shared closures, and `Once` keeps a second answer
 * from running a step twice. A successful show and a completed hide are also reported to the
 * navigator, which keeps the order of screens.
 */
#include "ui/navigation/BaseOfMenu.h"

#include "platform/scene/widgets/Button.h"
#include "platform/system/Log.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

/// Only the first call of the result, or of any copy of it, gets through.
Answer Once(Answer answer) {
    // All copies share one pointer, and the exchange empties it before the call, so an answer
    // given again from inside the call finds nothing to run.
    return [pending = std::make_shared<Answer>(std::move(answer))](bool value) {
        if (const Answer first = std::exchange(*pending, nullptr)) first(value);
    };
}

}  // namespace

void BaseOfMenu::componentComplete() {
    SceneNode::componentComplete();
    for (Button* button : backButtons) button->OnClick.AddListener(this, &BaseOfMenu::ReturnPreviousMenu);
    // An item that is being destroyed also reports the loss of its parent, when it is no menu any more.
    connect(this, &QQuickItem::parentChanged, this, [this](const QQuickItem* parent) {
        if (parent) FillParent();
    });
    FillParent();
}

void BaseOfMenu::FillParent() {
    for (const auto& connection : parentResizes) disconnect(connection);
    const QQuickItem* area = parentItem();
    if (!area) return;
    const auto fill = [this, area] { setSize(area->size()); };
    parentResizes = {connect(area, &QQuickItem::widthChanged, this, fill),
                     connect(area, &QQuickItem::heightChanged, this, fill)};
    fill();
}

void BaseOfMenu::Show(Answer onShowComplete, const std::any& param) {
    // Parts from a hide that still waits for its hook, so that a later Hide asks its own hook
    // instead of joining; the earlier waiters live on in that hide's closures.
    hideWaiters.reset();
    const Answer finish = Once([menu = menu, onShowComplete = std::move(onShowComplete)](bool isShown) {
        if (isShown && MenuManager::Instance()) MenuManager::Instance()->OnShow(menu);
        if (onShowComplete) onShowComplete(isShown);
    });
    // A screen already showing skips both hooks and ignores `param`, yet `finish` still reports it
    // to the navigator, which moves it to the front.
    if (IsMenuOnScreen()) return finish(true);

    const Answer onAnswer =
        Once(Guarded(this, [this, finish, param](bool canShow) { canShow ? Appear(finish, param) : finish(false); }));
    if (!Log::Guard([&] { OnBeforeShow(onAnswer, param); })) onAnswer(false);
}

void BaseOfMenu::Appear(const Answer& finish, const std::any& param) {
    SetActive(true);
    // A screen may close itself while it is being shown.
    const Callback done = [self = QPointer(this), finish] { finish(self && self->IsMenuOnScreen()); };
    if (!Log::Guard([&] { OnAfterShow(done, param); })) done();
}

void BaseOfMenu::Hide(Answer onHideComplete) {
    if (!onHideComplete) onHideComplete = [](bool) {};
    if (!IsMenuOnScreen()) return onHideComplete(true);
    // Joins the hide in progress: its hook is not asked again, and all waiters get the same
    // result.
    if (hideWaiters) return hideWaiters->push_back(std::move(onHideComplete));

    hideWaiters = std::make_shared<std::vector<Answer>>(1, std::move(onHideComplete));
    const Answer finish = Once([waiters = hideWaiters](bool isHidden) {
        for (const Answer& waiter : *waiters) waiter(isHidden);
    });
    const Answer onAnswer = Once(Guarded(this, [this, finish](bool canHide) {
        // Cleared before acting on the answer, so that after a refusal the next Hide can ask
        // again.
        hideWaiters.reset();
        canHide ? Disappear(finish) : finish(false);
    }));
    // A failing hook counts as consent here, whereas in Show it counts as refusal: either way the
    // screen ends up closed.
    if (!Log::Guard([&] { OnBeforeHide(onAnswer); })) onAnswer(true);
}

void BaseOfMenu::Disappear(const Answer& finish) {
    SetActive(false);
    // `menu` is copied, since the screen may be destroyed before its after-hook completes and the
    // navigator must still be told which one went.
    const Answer done = Once([self = QPointer(this), menu = menu, finish](bool hasRunToEnd) {
        // A hook may have shown the screen again.
        const bool isBack = self && self->IsMenuOnScreen();
        if (!isBack && MenuManager::Instance()) MenuManager::Instance()->OnHide(menu);
        finish(hasRunToEnd);
    });
    if (!Log::Guard([&] { OnAfterHide([done] { done(true); }); })) done(false);
}

void BaseOfMenu::ReturnPreviousMenu() {
    if (isPopup) {
        Hide();
    } else {
        // Closes this screen and passes false for `setBackMenu`, so that going back does not make
        // this screen the target's own way back.
        MenuManager::NavigateTo(backMenu, {}, true, false);
    }
}

}  // namespace tessel
