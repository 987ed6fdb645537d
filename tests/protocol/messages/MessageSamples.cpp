/*
 * Builds one shared object of sample messages, keyed by command name, for the message tests to
 * read. Four JSON tables are parsed in turn and their top-level entries merged into a single
 * object, and a last step then overwrites the few fields that need lists of typed arrays. A suffix
 * in a key, such as ":long" or ":int[]", gives the type of the stored value and is not part of the
 * name a reader asks for. The object is built on first use and shared by later callers, so tests
 * depend on exact values here and a changed number can fail a test in another file.
 */
#include "protocol/messages/MessageSamples.h"

#include "devserver/Fixtures.h"

namespace tessel {
namespace {

// The commands that each family reads in its own way carry the keys of all three.
constexpr char tables[] = R"({
"startgame": {"timeLeft": 3000},
"startingnewround": {"starterPlayerId": 2, "extraRoundNumber": 1, "minOpenHandSerialScore": 120, "minOpenHandTwinScore": 6},
"turnstart": {"currentPlayerId": 2, "countdown": 9000},
"availablemoves": {"currentPlayerId": 1, "movementIndex": 7, "countdown": 9000, "playableCards:int[]": [3],
    "availableBids:int[]": [5], "canSelectSuit": true, "digInCard": false, "canMakeBluff": true, "canPlayCard": true,
    "victimCards": [{"playerId": 3, "cardNumber": 1}, {"playerId": 2, "cardNumber": 2}, {"playerId": 3, "cardNumber": 4}],
    "lastTookCardFromPlayer": 17},
"dealcards": {"cards:int[]": [0, 26, 13], "stack:int[]": [1, 2], "isFirstTime": true, "middleCardId": 4, "deckSize": 48,
    "specialCardId:int[]": [5, 58]},
"playcard": {"cardId": 7, "currentPlayerId": 1, "nextPlayerId": 2, "isBluff": true, "penaltyPoint": 101},
"syncgamestate": {"currentPlayerId": 2, "ownCards:int[]": [0, 26], "availableMovesRemainingTime": -500,
    "stack:int[]": [9], "deckCardNumber": 16, "specialCardId:int[]": [5], "pairCards:int[]": [1],
    "swap_cards": {"swapCardList": []}, "dig_in_cards": {"playerId": 2},
    "playerGameStates": [{"playerId": 1, "scores:int[]": [20], "pistiCounter:int[]": [2], "currentRoundScore": 5,
        "currentPistiCounter": 1, "stack:int[]": [4], "wonTurn": 3}]},
"finishround": {"igf": true, "lc": 9, "pb": [{"id": 3, "won": 4, "bid": 3, "blind": false}], "rr": [
    {"playerId": 3, "roundScores:int[]": [60, 40], "roundBags:int[]": [2, 3], "extraScores:int[]": [0, 10],
        "bagPenalty": -100, "pistiCounter:int[]": [1, 0], "hand": []},
    {"playerId": 1, "roundScores:int[]": [], "pistiCounter:int[]": [], "hand": []}]},
"finishgame": {"lc": 9, "scores": [
    {"playerId": 3, "place": 1, "roundScores:int[]": [5], "pistiCounter:int[]": [0], "hand": [], "knockoutState": 1},
    {"playerId": 1, "place": 2, "roundScores:int[]": [5], "pistiCounter:int[]": [0], "hand": []},
    {"playerId": 2, "place": 1, "roundScores:int[]": [5], "pistiCounter:int[]": [0], "hand": []}]},
"add_slack": {"canSitBack": true, "slackCount": 2, "maxSlack": 3},
"break_pot": {"playerId": 1},
"sendgift": {"senderPlayerId": 1, "toPlayers:int[]": [2], "giftId": 3},
"leave_room_failed": {"errorCode": 2},
"failgamerequest": {"error": "late"},
"send_emoji": {"bundleName": "smile", "senderDbId": 4},
"selectbid": {"currentPlayerId": 2, "nextPlayerId": 3, "bid": 5, "playersBids": [{"playerId": 1, "bid": 0}]},
"bidblindnil": {"bidBlindNil": true, "playerId": 1},
"selecttrumpsuit": {"suitId": 2, "currentPlayerId": 1, "nextPlayerId": 1},
"turnfinish": {"turnWinner": 1},
"openhand": {"cards:int[]": [1], "playerId": 3},
"openpairhand": {"cards:int[]": [1]},
"dig_in_cards": {"newCards:int[]": [1], "oldCards:int[]": [2], "playerId": 1},
"swap_cards": {"nextPlayer": 1, "swapCardList": [{"takenCards:int[]": [1], "givenCards:int[]": [2], "victimId": 2, "perpetratorId": 1}]},
"bluffcall": {"bluffCall": true, "currentPlayerId": 2},
"cardcollected": {"discardedCards:int[]": [1], "closedCards:int[]": [2], "winnerPlayerId": 1, "totalScore": 10},
"takecardfromdeck": {"currentPlayerId": 1, "takeCardId": 3, "deckSize": 20},
"takecardfromplayer": {"currentPlayerId": 1, "cardId": 3},
"givebackcard": {"currentPlayerId": 1, "cardId": 3},
"showindicator": {"currentPlayerId": 1, "cardId": 3},
"playertookcard": {"currentPlayerId": 2, "takeCardCount": 1, "deckCardCount": 20},
"stackjoinedtodeck": {"deckSize": 30},
"gopair": {"playerId": 1},
"tryfinishgamefailed": {"playerId": 1},
"openhandokey": {"currentPlayerId": 1, "groupsIndex:int[]": [], "cardGroups": [], "minOpenHandSerialScore": 110},
"addcard": {"currentPlayerId": 1, "addCardItems": [{"groupIndex": 1, "cardId": 2, "addWay": -1}],
    "replaceCardItems": [{"groupIndex": 1, "cardId": 3, "replacedCardId": 5}]},
"collectopenedcards": {"groupIndexs:int[]": [1], "currentPlayerId": 1, "isGoingPair": true}
})";

// Accounts, people lists, notifications and links. Several lists stand out of order or incomplete,
// so a reader that sorts or matches gives a visibly different result from one that copies: the
// contact types have order 2 before order 1, the leaderboard rewards have place 3 before place 1,
// and subject 12 has no order and a type, 7, that is not among the listed types. The player's own
// leaderboard row, rank 57, is not in the people list. The raw literal ends at the first closing
// parenthesis followed by a quote, so no text inside may contain that pair.
constexpr char people[] = R"({
"setuserprofile": {"status": 0, "dbId": 4, "name": "Ece", "chip:long": 900, "victory": 7, "totalPlayed": 9, "f": 1,
    "isGuest": true, "dailyRank:long": 12, "lastGames:bool[]": [true], "entranceDate:long": 1, "tid": 3, "r": 1},
"profile_comparison": {"my": {"status": 0, "dbId": 1}, "other": {"status": 1}},
"get_avatar_list": {"avatars": [{"id": 1, "name": "a.png", "category": 1, "exchangeDurations": []}]},
"getuserprofileviewers": {"isNextPageAvailable": true, "profileViewedList": [{"viewerDbId": 4, "viewDate:long": 1}]},
"setleaderboard": {"people": [{"dbId": 4, "rank": 1}], "my": {"dbId": 9, "rank": 57}, "lastLeaderBoardDate:long": 1,
    "rewards": [{"place": 3, "reward": {"productType": 1}}, {"place": 1, "reward": {"productType": 1}}]},
"setonlinepeople": {"totalCount": 9, "onlineCount": 3},
"setchallengeablepeople": {"people": [{"dbId": 4, "name": "Ece", "chip:long": 1}]},
"receivechallenge": {"challenger": "Ece", "challengerDbId": 4, "gameType": 1, "prl:long": 5, "isPrivate": true},
"permissiongranted": {"emailGranted": true},
"discoverymatch": {"id": 4, "profilePhoto": "a"},
"setuserlist": {"userListDepleted": false, "people": [{"id": 4, "age": 25, "entranceDate:long": 1}]},
"setinvitation": {"notClaimedInvitationCount": 1},
"setinvitedfriendreward": {"rewardCount": 2},
"setcontacttypes": {"types": [{"order": 2, "id": 1, "name": "Game"}, {"order": 1, "id": 2, "name": "Store"}],
    "subjects": [{"order": 2, "id": 10, "type": 2}, {"order": 1, "id": 11, "type": 2}, {"id": 12, "type": 7}]},
"setmessages": {"userDbId": 4, "messages": [{"sender": -1, "message": "hi"}]},
"buddymessage": {"sender": 4, "receiver": 1, "message": "hi", "messageDate:long": 1},
"addnotification": {"type": 2, "id": 1, "senderDbId": 4, "sentDate:long": 1},
"addnewsfeed": {"id": 3, "reasonType": 2, "details": {"rewardId": 1}, "action": {"evt": "store"}},
"set_recent_played": {"pl": [{"uid": 4, "gt": 1, "ed:long": 1, "ch:long": 1}]},
"ir": {"ch": 1, "p": [{"n": "Ece", "i": 4, "m": "hi", "t": true, "f": 1}]},
"get_invite_link": {"inviteLink": "x"},
"ssl": {"s": true, "l": "x"},
"leave_knockout_queue": {"isSuccess": true},
"knockout_matched": {"profiles": [{"dbId": 4, "name": "Ece"}]},
"maintenancemode": {"plannedEndTime": "soon", "isRefundedBet": true},
"link_account_response": {"linkResult": 2, "accountType": 1},
"set_adjust_attribute": {"isSuccess": true}
})";

// Bonuses, purchases and side games. Values are uneven so that a default or a conversion shows:
// the slot combos have coefficients 5, 50, none and 20, a scratch card probability is 12.9, and
// two bets of 100 and 300 fall on the same outcome of one match. The horse race commands carry
// player ids as strings, "4", where the other tables use numbers, so keep the quotes. The empty
// "slots" and "runPath" are placeholders that AddNestedArrays fills.
constexpr char rewards[] = R"({
"setbonus": {"timeAsMs": 60000, "nextIndex": 1},
"run_fortune_wheel": {"fortuneWheelIndex": 0, "fortuneWheelItems": [{"productItem": {"productType": 1}}]},
"run_fortune_wheel_iap": {"fortuneWheelIndex": 0, "fortuneWheelItems": [{"productItem": {"productType": 1}}]},
"crvs": {"p": 1, "rt:long": 5},
"exchange_product": {"isSuccess": true},
"setpurchaseresult": {"resultCode": 1, "sku": "chips"},
"generic_redeem_code": {"codeType": 1, "resultCode": 1, "items": [{"productType": 1, "value2:long": 5}]},
"get_invite_code_device_config": {"isAlreadyRedeem": false, "redeemRemainingTime:long": 5},
"add_reward_claim": {"id": 1, "type": 1, "rewards": [{"productType": 1}], "details": {"leaderboardDate": "20260101"}},
"claim_reward_result": {"rewardIds:int[]": [1]},
"lucky_chest": {"t:long": 1000, "r": [{"productType": 1}]},
"get_slot_machine_config": {"betAmounts:long[]": [10], "slots": [], "itemIds:int[]": [1], "combos": [
    {"combo:int[]": [1], "rewardCoefficient": 5}, {"rewardCoefficient": 50}, {}, {"rewardCoefficient": 20}]},
"run_slot_machine": {"resultCode:short": 0, "itemsIndexes:int[]": [1, 2, 3], "ib": true},
"get_scratch_n_win_config": {"scratchCards": [
    {"i": 0, "type": 2, "betReward:long": 500, "items": [{"productItems": [{"productType": 1}], "itemProbability": 12.9}]},
    {"i": 1, "type": 1, "betReward:long": 200, "items": []}, {"i": 2, "type": 2, "betReward:long": 100, "items": []}]},
"run_scratch_n_win": {"itemIds:int[]": [0, 1], "rewardId": -1},
"get_football_matches": {"footballBets": [{"id": 5, "homeClub": {"name": "Moda"}, "homeBet:float": 1.5, "betRemainingTime:long": 90000}],
    "userFootballBets": [{"matchDbId": 6, "footballBets": [{"givenBet": 1, "betAmount": 100}, {"givenBet": 1, "betAmount": 300}]}]},
"make_football_bet": {"resultCode:short": 2},
"betsOpened": {"countdown": 15000, "horseOdds:float[]": [2.5]},
"makeBet": {"playerDbId": "4", "betAmount:long": 10, "horseId": 1, "resultCode": 1},
"raceStarting": {"winnerHorseId": 1, "playersReward": [{"dbId": "4", "reward:long": 5}], "runPath": []},
"syncHorseRace": {"winnerHorseId": 2, "latestWinners:int[]": [3, 5, 1], "userPlayedHorses": [{"dbId": "4", "horseIds:int[]": [1]}]}
})";

// Team commands with short keys. The entries fit together and with the team tests, which sign in
// as a member of team 3: "sti" describes team 3 and holds join request 17, "stjr" answers that
// same request with result 4, and "tbbr" ranks team 3 second between teams 8 and 9 although it is
// listed last. The aid of 5000000000 in "sti" does not fit in 32 bits, so it proves the field is
// read as a long. Changing an id in one entry means changing it in the others.
constexpr char teams[] = R"({
"stcr": {"i": true, "f": {"productType": 1}, "a": [{"i": 1, "u": "x"}], "tcr": [{"i": 1, "r": []}], "u": {"n": 2}},
"stlr": {"s": true, "t": [{"i": 3, "n": "Moda", "iid": 5}]},
"sti": {"s": true, "t": {"i": 3}, "p": [{"i": 4, "a:long": 5000000000, "o": true}], "r": [{"i": 8, "r": 17}]},
"stc": {"r": 0}, "ste": {"r": 0}, "stj": {"r": 0}, "stl": {"r": 0}, "stk": {"r": 0}, "stsr": {"r": 0},
"tirr": {"r": 0}, "stca": {"r": 0}, "stjr": {"r": 4, "i": 17}, "stsa": {"r": 0, "a": false}, "tccr": {"c": 1, "r": 0},
"stlc": {"m": [{"u": 0, "m": "{}", "s": true}], "a": [{"u": 4, "n": "Ece", "f:long": 5}]},
"ctm": {"u": 4, "m": "hi", "d:long": 1, "s": true, "b": 1},
"sta": {"u": 4, "c": 1, "n": "Ece", "f:long": 5, "a": true},
"tjrr": {"i": 8, "r": 17, "d:long": 1},
"tbbr": {"t": [{"t": {"i": 9}, "r": 3}, {"t": {"i": 8}, "r": 1}, {"t": {"i": 3}, "r": 2}]},
"tcpr": {"c": 40, "p": [{"i": 71, "cr": 0}, {"i": 72, "cr": 2}, {"i": 73, "cr": 1}]}
})";

/// Lists of typed arrays, which the JSON form cannot spell.
void AddNestedArrays(SFSObject& samples) {
    // Merges extra fields into a sample that is already stored. It edits a local object and puts
    // it back under the same command, and that final Put is what makes the change reach the shared
    // collection.
    const auto amend = [&samples](const QString& cmd, const SFSObject& more) {
        SFSObject sample = samples.Get<SFSObject>(cmd);
        // Put replaces a key that exists and leaves the rest alone: "openhandokey" keeps its
        // currentPlayerId 1 and minimum score 110 while its empty groupsIndex becomes 3, 4.
        for (const auto& [key, value] : more) sample.Put(key, value);
        samples.Put(cmd, sample);
    };
    // Each Add appends one whole array as a single element, so this is a list of two arrays and
    // not a list of six numbers. The braces deduce std::vector<int>.
    const SFSArray groups = SFSArray().Add(std::vector{1, 2, 3}).Add(std::vector{10, 11, 12});
    // The two lists are parallel: index 3 belongs to cards 1, 2, 3 and index 4 to cards 10, 11,
    // 12. Keep their lengths equal, because the reader of this command throws when an index has no
    // group.
    amend("openhandokey", {{"groupsIndex", std::vector{3, 4}}, {"cardGroups", groups}});
    amend("get_slot_machine_config", {{"slots", groups}});
    // The f suffix matters: 0.f and 1.f make a std::vector<float>, while plain 0.0 and 1.0 would
    // make a vector of doubles, which is another type.
    amend("raceStarting", {{"runPath", SFSArray().Add(std::vector{0.f, 1.f})}});
}

// Runs once, from the initialiser in MessageSamples, and returns the finished collection by value.
SFSObject ReadSamples() {
    SFSObject samples;
    // The order of the tables does not matter while each command appears in one table alone. If a
    // command were repeated, the later table would replace the whole earlier sample without
    // merging the two.
    for (const char* json : {tables, people, rewards, teams}) {
        // The range expression is evaluated once per table, so each table is parsed a single time
        // however many commands it holds.
        for (const auto& [cmd, sample] : devserver::FromJson(json)) samples.Put(cmd, sample);
    }
    // Has to follow the loop. Run earlier, its filled-in arrays would be overwritten when the loop
    // puts the same commands with the empty lists from the tables.
    AddNestedArrays(samples);
    return samples;
}

}  // namespace

// The reference stays valid until the program ends, so callers may keep it. The object is const
// and common to the tests; one that needs a variation takes its own copy first, as the "addcard"
// test does before it removes a key.
const SFSObject& MessageSamples() {
    // A static local is initialised on the first call and not at program start, and C++ makes that
    // initialisation thread-safe. A table that fails to parse with an exception would therefore
    // fail the first test that asks for a sample, and the next call would try again.
    static const SFSObject samples = ReadSamples();
    return samples;
}

}  // namespace tessel
