#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/system/Callback.h"

class QQuickItem;

namespace tessel {
class EventArgs;
}

namespace tessel::tutorials {

/// When a step starts and what ends it.
struct StepRules {
    float waitTimeBefore = 0;
    /// Counts from the player's action, if one is awaited.
    float waitTimeAfter = 0;
    /// Unless given, an action waits for the player and a command does not.
    std::optional<bool> needUserInteraction;
    /// Only a touch on something that passes ends the step; it is handed on to the button under the finger.
    std::function<bool(QQuickItem*)> expectedCheck;
    std::function<bool()> waitTillTrue;
    Callback actionIfExpectedCheckFails;
    /// Holds once what the step waits for can no longer come: the tutorial then ends, as if left, and leaves the
    /// player on the screen as it is.
    std::function<bool()> givesWayWhen;
};

/// One step of a tutorial's script.
class SequenceItem {
public:
    virtual ~SequenceItem() = default;
    virtual void Execute() const = 0;

    float WaitTimeBefore() const { return rules.waitTimeBefore; }
    float WaitTimeAfter() const { return rules.waitTimeAfter; }
    bool NeedUserInteraction() const { return rules.needUserInteraction.value_or(waitsByDefault); }
    const auto& ExpectedCheck() const { return rules.expectedCheck; }
    const auto& WaitTillTrue() const { return rules.waitTillTrue; }
    const Callback& ActionIfExpectedCheckFails() const { return rules.actionIfExpectedCheckFails; }
    const auto& GivesWayWhen() const { return rules.givesWayWhen; }

protected:
    SequenceItem(StepRules rules, bool waitsByDefault) : rules(std::move(rules)), waitsByDefault(waitsByDefault) {}

private:
    StepRules rules;
    bool waitsByDefault;
};

/// Hands a message to the hub, as if the server had sent it.
class SequenceItemCommand : public SequenceItem {
public:
    SequenceItemCommand(QString commandName, std::shared_ptr<EventArgs> command, StepRules rules)
        : SequenceItem(std::move(rules), false), commandName(std::move(commandName)), command(std::move(command)) {}

    void Execute() const override;

private:
    QString commandName;
    std::shared_ptr<EventArgs> command;
};

/// Runs a piece of the script, which usually works the overlay.
class SequenceItemAction : public SequenceItem {
public:
    SequenceItemAction(Callback action, StepRules rules)
        : SequenceItem(std::move(rules), true), action(std::move(action)) {}

    void Execute() const override { action(); }

private:
    Callback action;
};

}  // namespace tessel::tutorials
