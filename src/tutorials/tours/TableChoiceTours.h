#pragma once

#include "tutorials/tours/BaseOfOnboardingTutorial.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/tabs/UITabManager.h"

namespace tessel {
class RecyclingList;
}

namespace tessel::tutorials {

/// Leads from a game's table choice to a public table: the stake, the table chat and playing now.
class TurboTableTutorial : public BaseTableTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::TURBO_TABLE; }

protected:
    void SetSequences() override;

private:
    /// The game buttons' "SelectTable", when the scene lists no spots of its own.
    void FindSelectTableButtons();
};

/// Leads from a game's private-table button through the stake, the target and the new table to its invitations.
class LogeTableTutorial : public BaseTableTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::LOGE_TABLE; }

    /// The invitation screen; null while it was never opened.
    static BaseOfMenu* ChallengeSendMenu();
    /// The player cannot afford a private table of this game, so the invitation lessons are skipped.
    bool CantSendChallenge() const;
    /// The table choice shows a stake whose room the create button cannot set up a table from, so the invitations
    /// that the tour waits for never come.
    static bool IsTableRefused();
    UITabManager* GetChallengeTabManager();

protected:
    void SetSequences() override;
    void OnCloseTutorial() override;

private:
    void FindCreateRoomButtons();
    void ReadMinimumChipAmount();
    void AppendInvitationSets();
    QQuickItem* InvitationTab(int index);
    /// What the invitation list's view shows of its rows, as what should stay in sight.
    static QList<InSight> PlayersListed(const RecyclingList* list);
    /// An invitation lesson: lights set `set` and points at `target` (the set's first object when null).
    void InviteStep(const QString& key, TUTORIAL_GIRL_POSE pose, int set, QVector2D offset,
                    QQuickItem* target = nullptr);

    qint64 minimumChipAmount = 0;
    /// Whether the invitation lessons were skipped when the table was about to be created. Chips that come after that
    /// do not bring them back, so the lesson of inviting everyone still finds the invitation screen's sets.
    bool skipsInvitationLessons = false;
    QPointer<UITabManager> challengeTabManager;
};

}  // namespace tessel::tutorials
