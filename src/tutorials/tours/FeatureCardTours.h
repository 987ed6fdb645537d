#pragma once

#include "tutorials/tours/BaseOfOnboardingTutorial.h"

namespace tessel::tutorials {

/// A tour that opens with a card presenting its feature, then points at the feature's lobby button, whose tap opens
/// the feature's screen, where some go on.
class FeatureCardTutorial : public BaseOfOnboardingTutorial {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    SCENE_OPTIONAL(QQuickItem, featureCard);
    /// The lobby's list that holds the feature's button, for those that scroll to it.
    SCENE_OPTIONAL(tessel::ScrollView, scrollRect);

    void OnCloseTutorial() override { ShowFeatureCard(false); }

    /// Sets 0 and 1, unless the scene gave the tour its own: the card, and the named lobby button.
    void AppendOwnSets(const QString& buttonName);
    /// Step 0: the card, until a tap.
    void AddCardStep();
    /// Steps from a screen on: appends the screen's sets when it exists, and lays out this step.
    void AppendSetsOf(Menus menu);
    void ShowFeatureCard(bool isShown);
};

class GlobalChatTutorial : public FeatureCardTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::GLOBAL_CHAT; }

protected:
    void SetSequences() override;

private:
    /// What the words about the megaphone leave in sight on its pop-up: the message, its send button and its title.
    static std::function<QList<InSight>()> MegaphoneInSight();
    /// The messages that the chat shows, each sender's photo, name and words as far as the conversation shows them,
    /// which the lessons inside the chat leave readable where the screen has room.
    static std::function<QList<InSight>()> MessagesInSight();
    /// Where those messages lie once they rest, for placing the words again then.
    static std::function<std::optional<QList<QRectF>>()> MessagesAtRest();
};

class HorseRaceTutorial : public FeatureCardTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::HORSE_RACE; }

protected:
    void SetSequences() override;
};

class SlotMachineTutorial : public FeatureCardTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::SLOT_MACHINE; }

protected:
    void SetSequences() override;
};

class RecentPlayedTutorial : public FeatureCardTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::RECENT_PLAYED; }

protected:
    void SetSequences() override;
};

class WhoViewTutorial : public FeatureCardTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::WHO_VIEW; }

protected:
    void SetSequences() override;
};

}  // namespace tessel::tutorials
