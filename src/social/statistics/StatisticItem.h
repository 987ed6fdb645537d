#pragma once

#include "protocol/profiles/ProfileMessages.h"
#include "social/statistics/StatisticLastGame.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::social {

/// One figure of the player's beside another's, with a mark for whoever is ahead.
class StatisticItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(FIELDS, GAMES_PLAYED = 0, GAMES_WON = 1, WIN_RATE = 2, TOTAL_JACKPOT = 3, TODAYS_RANK = 4,
                BIGGEST_AMOUNT = 5, FAVORITE_GAME = 6, DAILY_CHIP_BALANCE = 7, LAST_GAMES = 8, TEAM = 9, CUP = 10);
    NESTED_ENUM(COMPARE_STATUS, NONE = 0, BIGGER = 1, LOWER = 2, EQUALS = 3);

private:
    SCENE_ENUM(FIELDS, field, FIELDS::GAMES_PLAYED);
    SCENE_REF(Label, myValueText);
    SCENE_REF(Label, otherValueText);
    /// By COMPARE_STATUS.
    SCENE_REF(UIUpdaterByState, compareUpdater);
    SCENE_TEMPLATE(lastGameItemTemplate);
    SCENE_OPTIONAL(QQuickItem, myLastGames);
    SCENE_OPTIONAL(QQuickItem, otherLastGames);

public:
    static constexpr int poolStart = 6;
    static constexpr int poolLimit = 16;

    void UpdateField(const SetUserProfileViewModel& my, const SetUserProfileViewModel& other);
    FIELDS Field() const { return field; }
    COMPARE_STATUS Status() const { return COMPARE_STATUS(compareUpdater->State()); }

    static COMPARE_STATUS Compare(double mine, double theirs, bool isHigherBetter);
    /// The figure as a number; absent for a field that is never compared, or a missing rank.
    static std::optional<double> ValueOf(FIELDS field, const SetUserProfileViewModel& profile);
    /// What the row shows; the markers of the last games are not text.
    static QString TextOf(FIELDS field, const SetUserProfileViewModel& profile);

private:
    void ShowLastGames(QQuickItem* holder, const SetUserProfileViewModel& profile);
    StatisticLastGame* TakeMarker(QQuickItem* holder);

    QList<QPointer<StatisticLastGame>> lastGamesPool;
};

}  // namespace tessel::social
