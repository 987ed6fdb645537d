/*
 * Shows one statistic of two players side by side and marks how the first compares with the
 * second. UpdateField takes each value twice: as a number from ValueOf for the comparison and as
 * text from TextOf for the labels. Recent games are drawn as markers instead of text, and both
 * sides draw them from one shared pool. That pool must be released before either side is filled.
 */
#include "social/statistics/StatisticItem.h"

#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"
#include "platform/scene/Templates.h"
#include "platform/system/Error.h"

namespace tessel::social {

namespace {

const QString notAvailable = "N/A";

}  // namespace

// BIGGER means better, not greater: for ranks 3 and 10 with isHigherBetter false, 3 < 10 makes
// mine better and gives BIGGER.
StatisticItem::COMPARE_STATUS StatisticItem::Compare(double mine, double theirs, bool isHigherBetter) {
    if (mine == theirs) return COMPARE_STATUS::EQUALS;
    const bool isMineBetter = isHigherBetter ? mine > theirs : mine < theirs;
    return isMineBetter ? COMPARE_STATUS::BIGGER : COMPARE_STATUS::LOWER;
}

// An empty result means the field cannot be compared, either by nature, like a team name, or
// because a player has no rank today; UpdateField then leaves the status at NONE.
std::optional<double> StatisticItem::ValueOf(FIELDS field, const SetUserProfileViewModel& profile) {
    using enum FIELDS;
    switch (field) {
        case GAMES_PLAYED: return profile.gamesPlayed;
        case GAMES_WON: return profile.gamesWon;
        case WIN_RATE: return profile.WinRatePercentage();
        case TOTAL_JACKPOT: return profile.totalJackpot;
        case TODAYS_RANK: {
            const std::optional<qint64> rank = profile.TodayLeadeboardRank();
            return rank ? std::optional<double>(double(*rank)) : std::nullopt;
        }
        case BIGGEST_AMOUNT: return double(profile.biggestAmount);
        case DAILY_CHIP_BALANCE: return double(profile.dailyCoin);
        // Compares the number of wins, not their order: won, lost, won gives 2. An empty list
        // gives 0 and is still compared.
        case LAST_GAMES: return double(std::ranges::count(profile.lastGames, true));
        case CUP: return profile.collectedCup;
        case FAVORITE_GAME:
        case TEAM: return std::nullopt;
    }
    // Reached only by a value that none of the cases names; a new field needs a case here and in
    // TextOf.
    throw Error(EnumName(field) + " field is not implemented !");
}

QString StatisticItem::TextOf(FIELDS field, const SetUserProfileViewModel& profile) {
    using enum FIELDS;
    switch (field) {
        case GAMES_PLAYED: return QString::number(profile.gamesPlayed);
        case GAMES_WON: return QString::number(profile.gamesWon);
        case WIN_RATE: return "% " + QString::number(profile.WinRatePercentage());
        case TOTAL_JACKPOT: return QString::number(profile.totalJackpot);
        case TODAYS_RANK: {
            const std::optional<qint64> rank = profile.TodayLeadeboardRank();
            return rank ? QString::number(*rank) : notAvailable;
        }
        case BIGGEST_AMOUNT: return StringUtils::ToDotNumber(profile.biggestAmount);
        case FAVORITE_GAME: return Localization::GetText(QString("GAME_TYPE_%1").arg(profile.favoriteGame));
        case DAILY_CHIP_BALANCE: return StringUtils::ToDotNumber(profile.dailyCoin);
        // Empty text when there are games, because the markers from ShowLastGames stand in its
        // place.
        case LAST_GAMES: return profile.lastGames.empty() ? notAvailable : QString();
        case TEAM: return profile.teamName.isEmpty() ? notAvailable : profile.teamName;
        case CUP: return profile.collectedCup < 1 ? notAvailable : QString::number(profile.collectedCup);
    }
    throw Error(EnumName(field) + " field is not implemented !");
}

void StatisticItem::UpdateField(const SetUserProfileViewModel& my, const SetUserProfileViewModel& other) {
    const std::optional<double> mine = ValueOf(field, my);
    const std::optional<double> theirs = ValueOf(field, other);
    // Rank is the one field where the smaller number wins.
    const bool isLowerBetter = field == FIELDS::TODAYS_RANK;
    COMPARE_STATUS status = COMPARE_STATUS::NONE;
    if (mine && theirs) status = Compare(*mine, *theirs, !isLowerBetter);

    // Frees the markers of the previous update before either side takes any. Freeing them between
    // the two sides would take back those just given to the first.
    if (field == FIELDS::LAST_GAMES) {
        for (const QPointer<StatisticLastGame>& marker : lastGamesPool) {
            if (marker) marker->SetActive(false);
        }
    }
    myValueText->SetText(TextOf(field, my));
    if (field == FIELDS::LAST_GAMES) ShowLastGames(myLastGames, my);
    // On the player's own profile there is nobody to compare with, so the second side is blank and
    // the status drops the EQUALS that matching values would give.
    if (other.isItMe) {
        otherValueText->SetText({});
        status = COMPARE_STATUS::NONE;
    } else {
        otherValueText->SetText(TextOf(field, other));
        if (field == FIELDS::LAST_GAMES) ShowLastGames(otherLastGames, other);
    }
    compareUpdater->SetForceState(status);
}

// An inactive marker is free and is moved to the holder that asks; activating it is what reserves
// it. Entries whose marker was destroyed read as null and are skipped. A new one is created only
// when none is free, and null comes back without a template or once the pool has reached
// poolLimit.
StatisticLastGame* StatisticItem::TakeMarker(QQuickItem* holder) {
    for (const QPointer<StatisticLastGame>& marker : lastGamesPool) {
        if (marker && !marker->IsActiveSelf()) {
            Scene::SetParent(marker, holder);
            marker->SetActive(true);
            return marker;
        }
    }
    if (!lastGameItemTemplate || lastGamesPool.size() >= poolLimit) return nullptr;
    auto* marker = Instantiate<StatisticLastGame>(lastGameItemTemplate, holder, true);
    lastGamesPool.append(marker);
    return marker;
}

void StatisticItem::ShowLastGames(QQuickItem* holder, const SetUserProfileViewModel& profile) {
    if (!holder) return;
    for (const bool isWon : profile.lastGames) {
        // Games that get no marker are left out, so a full pool shortens the row instead of
        // failing.
        if (StatisticLastGame* marker = TakeMarker(holder)) marker->SetWinStatus(isWon);
    }
}

}  // namespace tessel::social
