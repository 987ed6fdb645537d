/*
 * Fills the rows of a result from the seats, their scores and the rewards. SetItem writes what the
 * rows share and empties the parts that belong to single games; SetMadeBid and CreateTile fill
 * those parts, so they must run after it. The winner's rack is a separate item that clears itself
 * on each update.
 */
#include "lobby/results/GameResultListItem.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "games/okey/rules/Tile.h"
#include "games/okey/rules/TilePlacement.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "table/seats/PlayerActor.h"
#include "table/vocabulary/GameUtils.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::lobby {
namespace {

using enum GameResultFieldItem::STATES;

constexpr int rackRows = 2;
constexpr int rackColumns = 16;

}  // namespace

void ResultProfile::SetPlayer(const PlayerActor* seat) {
    SetActive(seat != nullptr);
    // Cleared even for an empty seat, because SetMadeBid writes only to seats that have an entry.
    if (madeBid) madeBid->SetText({});
    if (!seat) return;
    name->SetText(seat->PlayerName());
    photo->SetArgs(*seat->Photo());
}

void GameResultListItem::SetItem(const QList<PlayerActor*>& players, int place, const PlayerScore& score,
                                 bool isMyResult, const Rewards& rewards) {
    // value() gives null past the end of the list, so a row with two profiles and one player hides
    // the second.
    for (int index = 0; index < userProfiles.size(); ++index) userProfiles[index]->SetPlayer(players.value(index));
    rankText->SetText(QString::number(place));
    SetIsWinner(place == 1);
    SetIsMyRow(isMyResult);

    const RoundScore round = score.CurrentRoundScore();
    scoreField->SetNumber(round.score);
    totalField->SetNumber(score.TotalScore().score);
    roundBags->SetNumber(round.spadesBags);
    bonus->SetNumber(round.spadesBonus);

    const QString reward = ProductStringUtils::ChipShortToString(rewards.room, true);
    // A room reward of 0 leaves the cell not ready.
    rewardField->SetItem(rewards.room > 0 ? READY : NOT_READY, reward, rewardSprite);
    SetJackpot(score, rewards.jackpot);
    SetEventCups(rewards.eventCups);
    SetKnockoutResult(score.knockoutResult);

    // What only some games fill in must not linger from the last result.
    teamMadeBidField->SetItem(NOT_READY, {});
    hand->Clear();
    finishTile->Clear();
}

void GameResultListItem::SetJackpot(const PlayerScore& score, qint64 jackpot) {
    using enum JackpotIconType;
    // A pot won with the game takes precedence over a jackpot broken in a round. Round 0 counts as
    // a break, so only a negative number means none.
    const JackpotIconType type = score.hasPot ? WIN_WITH_GAME : score.jackpotBreakRound >= 0 ? WIN_ONLY_JACKPOT : EMPTY;
    const QString amount = type == WIN_WITH_GAME ? ProductStringUtils::ChipShortToString(jackpot, true) : QString();
    jackpotField->SetItem(type == EMPTY ? NOT_READY : READY, amount, jackpotSpriteByTypes[EnumName(type)].toString());
}

void GameResultListItem::SetEventCups(int cups) {
    const auto account = GameManager::Account();
    // The account is tested before its team settings are read; without one the cell stays hidden.
    eventCupField->SetActive(cups > 0 && account && account->TeamConfig().IsTeamEventsActive());
    eventCupField->SetNumber(cups);
}

void GameResultListItem::SetKnockoutResult(KNOCKOUT_RESULT result) {
    const auto found = std::ranges::find(knockoutResultArgs, result, &KnockoutResultArg::knockoutResult);
    if (found == knockoutResultArgs.end()) return;
    const KnockoutResultArg& look = **found;
    knockoutField->SetTextColor(look.resultColor);
    knockoutField->SetItem(READY, Localization::GetText(look.titleTextKey), look.sprite);
}

void GameResultListItem::SetMadeBid(const QList<PlayerActor*>& players,
                                    const std::vector<batak::SpadesPlayerScore>& makeBids) {
    const QString form = "%1 / %2";
    // The sums run across the row's seats, and the team cell is rewritten after each entry found.
    // With 4 made of 3 bid and then 2 of 5, it reads "4 / 3" and ends as "6 / 8". If no seat has
    // an entry, it stays not ready.
    int made = 0;
    int bid = 0;
    for (int index = 0; index < std::min(players.size(), userProfiles.size()); ++index) {
        const auto entry = std::ranges::find(makeBids, players[index]->PlayerId(), &batak::SpadesPlayerScore::playerId);
        if (entry == makeBids.end()) continue;

        const QString target = GameUtils::GetBatakTargetBidString(entry->blindNill, entry->bid);
        userProfiles[index]->madeBid->SetText(form.arg(entry->made).arg(target));
        made += entry->made;
        bid += entry->bid;
        teamMadeBidField->SetItem(READY, form.arg(made).arg(bid));
    }
}

void GameResultListItem::CreateTile(const std::vector<std::vector<int>>& okeyHand, int lastTileId, int okeyId) {
    std::vector<int> tiles;
    // The borders between groups are dropped, since the tiles are sorted anew: groups of two and
    // one fill columns 0 to 2 of a single row.
    for (const std::vector<int>& group : okeyHand) tiles.insert(tiles.end(), group.begin(), group.end());
    if (tiles.empty()) return finishTile->Put(lastTileId, 0, 0);

    int column = 0;
    for (const int tile : okey::Tile::OrderBySuitAscending(tiles, okeyId)) hand->Put(tile, 0, column++);
}

void GameResultOkeyWinnerItem::UpdateItem(const PlayerActor* player, std::vector<std::vector<int>> cardIds) {
    profile->SetPlayer(player);
    // Takes away the last winner's tiles before the new groups are put in.
    rack->Clear();
    okey::Tile::PlaceGroups(rackRows, rackColumns, cardIds, std::bind_front(&ResultTiles::Put, rack));
}

}  // namespace tessel::lobby
