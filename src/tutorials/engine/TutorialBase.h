#pragma once

#include "app/vocabulary/Tutorials.h"
#include "tutorials/engine/SequenceItem.h"
#include "tutorials/overlay/Dialogue.h"
#include "ui/highlights/SequenceHighlight.h"

namespace tessel {
class BaseOfPopover;
}

namespace tessel::tutorials {

class TutorialDialogueController;

/// Plays a script step by step on the overlay, then reports the tutorial and pays its reward.
/// Table tutorials and lobby tours derive from it. Deactivating it closes the tutorial without a report.
class TutorialBase : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS
    /// Set i is lifted during step i.
    SCENE_LIST(tessel::SequenceHighlight, sequenceHighlights);
    SCENE_VALUE(QStringList, imagesToShow);

public:
    virtual TUTORIAL_TYPES TutorialType() const = 0;
    bool IsTutorialShowing() const { return isTutorialShowing; }
    /// The number of steps completed, and so the index of the one that runs.
    int Step() const { return step; }
    int StepCount() const { return int(sequences.size()); }

    /// Starts from the first step, on an overlay of its own unless one is given.
    void LoadTutorial(TutorialDialogueController* overlay = nullptr);
    /// The player's action. One that comes while no step waits ends the next wait at once.
    void UserInteracted();
    void ExitButtonOnClick();
    virtual void FinishTutorial(bool isExitClicked);
    /// Takes the tutorial down without reporting it.
    void CloseTutorial(bool isExitClicked);

protected:
    virtual bool IsTutorialFinishMenuAvailable() const = 0;
    virtual DIALOGUE_BUBBLE_TYPE BubbleType() const { return DIALOGUE_BUBBLE_TYPE::BLUE_ARROWED; }
    /// Builds the whole script before its first step runs. Whatever depends on the screen is read inside an action.
    virtual void SetSequences() = 0;
    virtual void OnCloseTutorial() {}
    /// Whether the tutorial ends, as if left, when a popover that its step does not lift shows while it waits: under
    /// the overlay the player could neither read nor close it, and what the tutorial waits for may never come.
    virtual bool GivesWayToPopovers() const { return false; }

    void AddAction(Callback action, StepRules rules = {});
    void AddCommand(const QString& commandName, std::shared_ptr<EventArgs> command, StepRules rules = {});

    // Each throws when there is none, which the runner logs before it goes on.
    TutorialDialogueController& Overlay() const;
    SequenceHighlight& Highlight(int index) const;
    Sprite ImageToShow(int index) const;

    void OnDeactivated() override;

    /// A running step may add or remove later ones.
    QList<std::shared_ptr<const SequenceItem>> sequences;
    /// The tutorial's own sets, then those that its steps append.
    QList<QPointer<SequenceHighlight>> allSequenceHighlights;

private:
    Routine RunSequences();
    Routine RunStep(std::shared_ptr<const SequenceItem> item);
    Routine WaitForUser();
    /// Waits until the condition holds, or until a popover beneath the overlay needs the screen or the step's wait can
    /// no longer end: then the tutorial ends as if left, and no longer shows.
    Routine WaitUntilOrGiveWay(std::function<bool()> condition);
    /// What the log says of why the running step gives way now, if it does.
    std::optional<QString> GiveWayReason() const;
    void Execute(const SequenceItem& item);
    void OpenFinishMenu();
    void OnPopoverShow(BaseOfPopover* popover);
    /// A popover that shows beneath the overlay, where the running step does not lift it; null when there is none.
    BaseOfPopover* CoveredPopover() const;

    QPointer<TutorialDialogueController> dialogueController;
    std::shared_ptr<const SequenceItem> currentSequenceItem;
    RoutineHandle runner;
    /// Those shown while the tutorial shows.
    QList<QPointer<BaseOfPopover>> shownPopovers;
    Subscriptions listening;
    bool userInteracted = false;
    bool isTutorialShowing = false;
    int step = 0;
};

}  // namespace tessel::tutorials
