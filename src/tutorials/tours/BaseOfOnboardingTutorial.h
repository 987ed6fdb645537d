#pragma once

#include "app/vocabulary/Games.h"
#include "platform/scene/widgets/ScrollView.h"
#include "tutorials/engine/TutorialBase.h"
#include "tutorials/overlay/DialogueBox.h"

namespace tessel::tutorials {

/// A tour of a lobby feature: the overlay takes every touch, the guide explains one thing a step, the hand points, and
/// a tap on the named control is handed on to it, so that the player really opens the feature.
class BaseOfOnboardingTutorial : public TutorialBase {
    Q_OBJECT
    QML_ANONYMOUS
    /// Where the tour finds the lobby's controls by their names.
    SCENE_OPTIONAL(QQuickItem, lobbyScreen);

public:
    using InSight = DialogueBox::InSight;
    /// How a tour's step lays out its dialogue, in script units.
    struct Says {
        QString key;
        TUTORIAL_GIRL_PLACING corner = TUTORIAL_GIRL_PLACING::BOTTOM_LEFT;
        QVector2D pos;
        QVector2D size;
        /// Unset is the guide's usual distance from that corner.
        std::optional<QVector2D> closeness;
        QVector2D lumoScale;
        bool isBackgroundVisible = false;
        /// Measures what the words are about, by name in canvas units, which they leave in sight besides what the
        /// step lifts and what the lobby tells: what must stay in sight, and what should where the screen has room.
        /// Measured again when the window changes shape.
        std::function<QList<InSight>()> inSight;
        /// Where what `inSight` measures lies, each frame, or none while it still moves, as messages that come in: the
        /// words are placed again once it rests somewhere new.
        std::function<std::optional<QList<QRectF>>()> watched;
    };

    /// What the lobby shows around its games that a player reads, also beneath a dark layer, while it is in front:
    /// what it tells every player, its bar and tabs above them, the panels beside them and the doors of its dock, as
    /// what should stay in sight, in that order.
    static QList<InSight> ReadAroundTheGames(const QQuickItem* lobby);

protected:
    bool IsTutorialFinishMenuAvailable() const override { return false; }
    DIALOGUE_BUBBLE_TYPE BubbleType() const override { return DIALOGUE_BUBBLE_TYPE::WHITE; }
    /// A tap that a tour hands on may open a popover in place of the screen that its next step waits for, such as the
    /// shortage of chips for the table that it set up.
    bool GivesWayToPopovers() const override { return true; }
    /// Prepares the overlay; adds no step.
    void SetSequences() override;

    /// `gloveOff` names what only the glove leaves in sight besides what the step's words do.
    void SetHand(QQuickItem* rectTransform, QVector2D offset, HandPosition handPosition = HandPosition::BOTTOM_RIGHT,
                 std::function<QList<InSight>()> gloveOff = {});
    /// Where those of the items that live and show are, in canvas units.
    static QList<QRectF> ShownBounds(const QList<QPointer<QQuickItem>>& items);
    /// Those of the items that live and show, under one name, as what must or should stay in sight.
    static QList<InSight> InSightAs(const QString& name, const QList<QPointer<QQuickItem>>& items,
                                    Placer::Need need = Placer::Need::Must);
    /// The table buttons under the play buttons of the games that `list` shows.
    static QList<InSight> TableButtonsOf(const QList<QQuickItem*>& games, const QQuickItem* list);
    /// The titles' words of the games that `list` shows.
    static QList<InSight> TitlesOf(const QList<QQuickItem*>& games, const QQuickItem* list);

    /// The dialogue rests at the layout row's place where it leaves in sight the controls that the step lifts, which
    /// are drawn above it, the lobby's talk strip and the count of players online while the lobby is in front, the
    /// hand's words and what `says` names; the placer finds the nearest place that does.
    void SetDialogue(const Says& says);
    /// The first object of the first entry of highlight set k.
    QQuickItem* SetObject(int set) const;
    /// Whether the touched node or one around it is named so.
    static bool IsNamed(const QQuickItem* touched, const QString& name);
    QQuickItem* LobbyScreen() const { return lobbyScreen; }
    /// The lobby's control of that name; null when there is none.
    QQuickItem* Named(const QString& name) const;
    /// Appends a highlight set that lifts these controls, without a click of their own.
    void AppendSet(const QList<QQuickItem*>& objects, int order = 1);
    /// Set 0 holds the named lobby control, unless the scene gave the tour its own sets.
    void AppendOwnSet(const QString& buttonName);
    /// The step of a bubble tour: the box stands that high (script units) above the control that `prepare` gives,
    /// only a tap on the named control counts, and any other dismisses the tour.
    void AddBubbleStep(const QString& buttonName, const QString& textKey, float height,
                       std::function<QQuickItem*()> prepare);

    QVector2D lumoCloseness{100, 105};

private:
    /// The controls that this step lifts above the dark layer, with those still lifted alongside.
    QList<QRectF> LiftedBounds() const;
    /// What the lobby tells every player while it is in front: the strip that joins the talk of the house, and how
    /// many players are online.
    QList<InSight> LobbyInSight() const;
    /// The band of the lobby's bar, its offers and the shelf's tabs above the games, while the lobby is in front.
    static QList<InSight> LobbyBarAndTabs(const QQuickItem* lobby, Placer::Need need);
    /// The games' buttons that the lobby shows, and the knockout's, while the lobby is in front.
    QList<InSight> GamesButtons() const;
    /// What the lobby shows that a player reads beneath the dark layer, which the words leave readable besides: the
    /// games' titles, play buttons and tabs and the doors of its dock, while the lobby is in front.
    QList<InSight> LobbyReadBeneath() const;
    /// What the leaders' and the buddies' panels beside the lobby's games show that a player reads: faces, words and
    /// buttons, while the lobby is in front.
    static QList<InSight> SidePanelsRead(const QQuickItem* lobby);
    /// The doors of the lobby's dock, each as the lobby shows it.
    static QList<QRectF> DockDoors(const QQuickItem* lobby);
    /// What the lobby tells every player while it is in front: the strip that joins the talk of the house, and how
    /// many players are online.
    static QList<InSight> LobbyTells(const QQuickItem* lobby);
    /// What the words and the hand of the step shown leave in sight: what it lifts, what the lobby tells and what the
    /// step names.
    QList<InSight> StepInSight() const;
    /// What the words of the step shown leave in sight: the same, and what the lobby shows beneath the dark layer.
    QList<InSight> WordsInSight() const;

    QVector2D lumoTopLeftCloseness{110, -255};
    /// What the words of the step shown last speak of.
    std::function<QList<InSight>()> stepAbout;
};

/// The spot on a game's lobby button where the hand points.
class TransformByGameType : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(GAME_TYPES, gameType, GAME_TYPES::SOLO);
    SCENE_OPTIONAL(QQuickItem, rectTransform);

public:
    TransformByGameType() = default;
    TransformByGameType(GAME_TYPES gameType, QQuickItem* rectTransform)
        : gameType(gameType), rectTransform(rectTransform) {}

    GAME_TYPES GameType() const { return gameType; }
    QQuickItem* RectTransform() const { return rectTransform; }
};

/// Shows a table feature's card, then leads from the lobby's game buttons to a table.
class BaseTableTutorial : public BaseOfOnboardingTutorial {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    SCENE_OPTIONAL(QQuickItem, featureCard);
    SCENE_LIST(tessel::tutorials::TransformByGameType, buttonsByGameType);
    /// The lobby's game buttons.
    SCENE_LIST(QQuickItem, gamePlayBtns);
    SCENE_OPTIONAL(tessel::ScrollView, scrollRect);

public:
    GAME_TYPES FavoriteGame() const { return favoriteGame; }
    QQuickItem* FeatureCard() const { return featureCard; }
    void SetFavoriteGame(GAME_TYPES value) { favoriteGame = value; }

protected:
    void SetSequences() override;
    void OnCloseTutorial() override;

    /// The spot of the favourite game's button, else the first one listed.
    QQuickItem* FavoriteGameRect() const;
    /// Points at the favourite game's button from within its card: the glove keeps off the other games that the list
    /// shows, so that the finger is seen on that game's button and not between two.
    void PointAtFavoriteGame();
    /// What the table choice shows besides what a step speaks of, which its words leave in sight where it has room:
    /// the switch to play with buddies, with its caption, and the rules' button. The words of the lesson on the
    /// table's talk, `isAboutTheTalk`, leave the switches and the rules' button in sight before the note under them.
    std::function<QList<InSight>()> RoomPageInSight(bool isAboutTheTalk = false) const;
    void ShowFeatureCard(bool isShown);
    /// Ends the running step when the player lets go of the slider inside `panel`. The panel is lifted with its click,
    /// so a drag on it never reaches the overlay, and a slide is what the step asks for.
    void EndStepOnSlide(QQuickItem* panel);
    /// The hand's loop from `from` to `to` along the slider inside `panel`. The points are taken from the slider's
    /// middle, where this screen stands its sliders, and kept on the slider, so that the finger slides what the words
    /// name on every shape.
    void SlideHandAlong(QQuickItem* panel, QVector2D from, QVector2D to, float idleDuration, float movingTime);

private:
    GAME_TYPES favoriteGame = GAME_TYPES::PAIRED;
};

/// A tour of the teams, in the blue bubble, with no way out but its own.
class BaseOfTeamTutorial : public BaseOfOnboardingTutorial {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    DIALOGUE_BUBBLE_TYPE BubbleType() const override { return DIALOGUE_BUBBLE_TYPE::BLUE; }
    void SetSequences() override;

    /// What the dialogue box is placed by: the first object of highlight set 0.
    QPointer<QQuickItem> ReferenceRect;
};

}  // namespace tessel::tutorials
