/*
 * Plays a script as a coroutine. LoadTutorial resets the state, lets the subclass fill the list of
 * steps and starts the runner, which executes each step, swaps highlight sets and then waits as
 * the step's rules ask. Input does not advance the script itself: UserInteracted sets a flag that
 * the waiting coroutine watches. A wait can also close the tutorial, so code that resumes after
 * one checks isTutorialShowing before going on. CloseTutorial takes everything down, and
 * FinishTutorial adds the report, the reward and the closing menus.
 */
#include "tutorials/engine/TutorialBase.h"

#include "app/GameManager.h"
#include "app/logging/Logger.h"
#include "net/EngineSmartFoxManager.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "tutorials/engine/TutorialRewards.h"
#include "tutorials/overlay/TutorialDialogueController.h"
#include "ui/navigation/MenuManager.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel::tutorials {

void TutorialBase::LoadTutorial(TutorialDialogueController* overlay) {
    // An earlier run must stop first, or it would go on over the lists and the step index that are
    // reset below.
    runner.Stop();
    // Starting again from the scene's own list drops the sets that steps of an earlier run
    // appended.
    allSequenceHighlights = {sequenceHighlights.begin(), sequenceHighlights.end()};
    isTutorialShowing = true;
    listening.Clear();
    shownPopovers.clear();
    if (GivesWayToPopovers()) listening.Add(BaseOfPopover::OnAnyPopoverShow(), this, &TutorialBase::OnPopoverShow);

    if (overlay) dialogueController = overlay;
    // CloseTutorial lets go of the overlay, so a tutorial loaded again without one gets a new one
    // here.
    if (!dialogueController) dialogueController = TutorialDialogueController::Create();
    Overlay().SetCurrentTutorial(this);
    Overlay().ChangeBubble(BubbleType());

    step = 0;
    currentSequenceItem.reset();
    userInteracted = false;
    sequences.clear();
    // Comes after the overlay is in place, since scripts may use it while they build, and before
    // the runner, which would finish at once on an empty list.
    SetSequences();
    runner = StartCoroutine(RunSequences());
}

void TutorialBase::AddAction(Callback action, StepRules rules) {
    sequences.append(std::make_shared<SequenceItemAction>(std::move(action), std::move(rules)));
}

void TutorialBase::AddCommand(const QString& commandName, std::shared_ptr<EventArgs> command, StepRules rules) {
    sequences.append(std::make_shared<SequenceItemCommand>(commandName, std::move(command), std::move(rules)));
}

TutorialDialogueController& TutorialBase::Overlay() const {
    return *Require(dialogueController.data(), "The tutorial's overlay");
}

SequenceHighlight& TutorialBase::Highlight(int index) const {
    // value() gives null for an index outside the list, so a missing set and a destroyed one both
    // end in the same error.
    return *Require(allSequenceHighlights.value(index).data(), "The step's highlight set");
}

Sprite TutorialBase::ImageToShow(int index) const {
    return Require(Sprite(imagesToShow.value(index)), "The step's picture");
}

Routine TutorialBase::RunSequences() {
    Overlay().SetAcceptTouch(false);
    // The count is read again on each round, so steps that a running step adds are still played.
    for (; step < StepCount(); ++step) {
        co_await RunStep(sequences[step]);
        // It gave way to a popover.
        if (!isTutorialShowing) co_return;
    }
    userInteracted = false;
    // The loop leaves step equal to StepCount(), which is how FinishTutorial tells a completed
    // script from an exit.
    FinishTutorial(false);
}

// The step is held by value, so it stays alive if its own action removes it from the list.
Routine TutorialBase::RunStep(std::shared_ptr<const SequenceItem> item) {
    currentSequenceItem = item;
    co_await WaitSeconds(item->WaitTimeBefore());
    if (item->WaitTillTrue()) {
        co_await WaitUntilOrGiveWay(item->WaitTillTrue());
        if (!isTutorialShowing) co_return;
    }
    Execute(*item);

    // The old set goes down only after the new step has run, and before the new set goes up, so an
    // object in both ends up lifted. At step 0 the index is -1, for which value() gives null.
    if (SequenceHighlight* previous = allSequenceHighlights.value(step - 1)) previous->RemoveHighlightObjects();
    co_await NextFrame();
    // Looked up after Execute, so a set that the step itself has just appended is found.
    if (SequenceHighlight* current = allSequenceHighlights.value(step)) current->SetHighlightObjects();

    if (item->NeedUserInteraction()) {
        co_await WaitForUser();
        if (!isTutorialShowing) co_return;
    }
    co_await WaitSeconds(item->WaitTimeAfter());
}

Routine TutorialBase::WaitUntilOrGiveWay(std::function<bool()> condition) {
    co_await WaitUntil([this, condition] { return condition() || GiveWayReason(); });
    // If the condition and a reason to give way hold together, the condition wins and the tutorial
    // goes on.
    if (condition()) co_return;
    Logger::LogInfo(*GiveWayReason(), "GAME");
    FinishTutorial(true);
}

std::optional<QString> TutorialBase::GiveWayReason() const {
    // Asked only by waits for a condition or for the player; a timed wait runs its full length
    // whatever shows meanwhile. Without GivesWayToPopovers nothing is recorded, and only the
    // step's own rule can apply.
    if (const BaseOfPopover* popover = CoveredPopover()) return "Tutorial gives way to " + popover->objectName();
    if (currentSequenceItem && currentSequenceItem->GivesWayWhen() && currentSequenceItem->GivesWayWhen()())
        return "Tutorial gives way at step " + QString::number(step) + ", whose wait cannot end";
    return std::nullopt;
}

void TutorialBase::OnPopoverShow(BaseOfPopover* popover) {
    // Drops the entries whose popover has been destroyed. Hidden ones stay, as CoveredPopover
    // tests visibility itself, and one that shows again is not listed twice.
    shownPopovers.removeAll(nullptr);
    if (!shownPopovers.contains(popover)) shownPopovers.append(popover);
}

BaseOfPopover* TutorialBase::CoveredPopover() const {
    const auto isLifted = [this](const QQuickItem* popover) {
        for (const SequenceHighlight* set : allSequenceHighlights) {
            if (!set || !set->IsActive()) continue;
            for (const SortDataOfObjects* entry : set->HighlightObjects()) {
                for (const QQuickItem* lifted : entry->Objects()) {
                    // Counts as lifted when the set holds the popover itself, something inside it,
                    // or something that contains it.
                    if (lifted == popover || popover->isAncestorOf(lifted) || lifted->isAncestorOf(popover))
                        return true;
                }
            }
        }
        return false;
    };
    for (BaseOfPopover* popover : shownPopovers) {
        if (popover && popover->IsOnScreen() && Scene::IsActiveInScene(popover) && !isLifted(popover)) return popover;
    }
    return nullptr;
}

namespace {

void LogCurrentException() {
    try {
        // Rethrows the exception being handled to learn its type, so this may only be called from
        // a catch block; anywhere else the bare throw ends the program.
        throw;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Exception(std::runtime_error("an exception that is not a std::exception"));
    }
}

}  // namespace

void TutorialBase::Execute(const SequenceItem& item) {
    // A script's step may throw anything; the hand goes on as if the step had done its work.
    try {
        item.Execute();
    } catch (...) {
        Logger::LogInfo("Tutorial exception step " + QString::number(step), "GAME");
        LogCurrentException();
    }
}

Routine TutorialBase::WaitForUser() {
    Overlay().SetAcceptTouch(true);
    co_await WaitUntilOrGiveWay([this] { return userInteracted; });
    // The overlay has been let go by now, and Overlay() below would throw.
    if (!isTutorialShowing) co_return;
    // Nothing else goes to the server meanwhile, and it drops a silent client.
    EngineSmartFoxManager::RefreshIdleTime();
    // Cleared after the wait and not before it, which is what lets an action that came early end
    // this wait.
    userInteracted = false;
    Overlay().SetAcceptTouch(false);
}

void TutorialBase::UserInteracted() {
    // A copy, since the button that gets the touch may end the tutorial.
    const std::shared_ptr<const SequenceItem> item = currentSequenceItem;
    if (!isTutorialShowing || !item) return;
    if (Overlay().IsConstraintsPass(*item)) {
        userInteracted = true;
    } else if (item->ActionIfExpectedCheckFails()) {
        item->ActionIfExpectedCheckFails()();
    }
}

void TutorialBase::ExitButtonOnClick() {
    auto question = InfoBoxArgs::FromKeys("TUTORIAL.INFOBOX.QUESTION.TITLE", "TUTORIAL.INFOBOX.EXIT.QUESTION_MESSAGE");
    question.panelType = InfoBoxArgs::PANEL_TYPE::SMALL;
    question.IsCancelBtnEnable = true;
    question.okBtnColor = InfoBoxArgs::BTN_COLORS::RED;
    question.cancelBtnColor = InfoBoxArgs::BTN_COLORS::GREEN;
    // The tour waits for the answer, and so do its hand and the pulsing buttons beneath.
    question.HoldsWhatLiesBeneath = true;
    question.OkBtnClickAction = Guarded(this, [this] {
        // A lost connection may have closed it behind the question.
        if (isTutorialShowing) FinishTutorial(true);
    });
    MenuManager::ShowInfoBox(question);
}

void TutorialBase::FinishTutorial(bool isExitClicked) {
    // Closing comes first because an exit advances step, and the report below uses the advanced
    // value.
    CloseTutorial(isExitClicked);
    const std::shared_ptr<AccountViewModel> account = GameManager::Account();
    // Without an account or online settings, the tutorial closes with no report, claim or finish
    // menu.
    if (!account || !GameManager::OnlineGameSettings()) return;
    if (account->IsTutorialFinished(TutorialType())) return OpenFinishMenu();

    // In a script of 10 steps, leaving at index 3 makes step 4 and reports "tutorial_exit_4";
    // leaving at index 9 makes it 10 and reports "tutorial_completed".
    const bool isFinished = step == StepCount();
    const QString state = isFinished ? "tutorial_completed" : "tutorial_exit_" + QString::number(step);
    // Leaving on the last step reports the tutorial finished, as a one-step tour's every ending does; the server
    // decides what that earns, and an exit shows no claim here.
    account->FinishTutorial(TutorialType(), state, isFinished);

    const std::vector<ProductItem> reward = RewardOf(TutorialType());

    // With nothing to claim, the finish menu opens after an exit too; with a reward, an exit opens
    // nothing.
    if (reward.empty()) return OpenFinishMenu();
    if (isExitClicked) return;
    rewards::RewardClaimMenu::Args claim(reward, {}, {}, rewards::COLLECT_UI_TYPES::TUTORIAL);
    claim.OnAnimComplete = Guarded(this, [this] { OpenFinishMenu(); });
    MenuManager::NavigateTo(Menus::RewardClaim, claim);
}

void TutorialBase::OpenFinishMenu() {
    if (IsTutorialFinishMenuAvailable()) MenuManager::NavigateTo(Menus::TutorialFinish);
}

void TutorialBase::CloseTutorial(bool isExitClicked) {
    runner.Stop();
    listening.Clear();
    shownPopovers.clear();
    // The subclass is called while the overlay, the highlights and the step index are still as the
    // last step left them.
    OnCloseTutorial();
    for (SequenceHighlight* set : allSequenceHighlights) {
        if (set) set->RemoveHighlightObjects();
    }
    // The step that was showing counts as reached.
    if (isExitClicked) ++step;
    // The member is cleared before the overlay is deactivated, so whatever that sets off finds no
    // overlay here.
    Scene::SetActive(std::exchange(dialogueController, nullptr), false);
    isTutorialShowing = false;
}

void TutorialBase::OnDeactivated() {
    // The test keeps a tutorial that has already closed from advancing step a second time.
    if (isTutorialShowing) CloseTutorial(true);
}

}  // namespace tessel::tutorials
