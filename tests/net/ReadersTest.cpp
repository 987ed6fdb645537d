/*
 * Checks how loosely typed server data becomes C++ values, from keyed objects through room and
 * user variables up to the parsers built on them. The tolerant readers hand back the caller's
 * default, and log when a present value is out of range or of no use, while the strict ones throw.
 * LogLines collects what is logged, and Take empties it, so a check counts just the lines since
 * the previous Take.
 */
#include "net/RoomParser.h"
#include "net/UserParser.h"
#include "platform/system/Error.h"
#include "support/LogLines.h"

namespace tessel {
namespace {

using sfs::SFSValue;

TEST(Reads, DefaultedNeverFailsWherePlainAbandons) {
    const SFSObject data{{"null", {}},
                         {"int", 7},
                         {"long", 9LL},
                         {"2.5", 2.5},
                         {"3.5", 3.5},
                         {"huge", 1e30},
                         {"text", SFSValue::Text("t")}};
    LogLines log;
    EXPECT_EQ(ReadOr(data, "missing", 5), 5);
    EXPECT_EQ(ReadOr(data, "null", 5), 5);
    EXPECT_EQ(ReadOr(data, "text", "none"), "t");
    EXPECT_EQ(SFSUtils::TryToGetOrDefault(std::nullopt, "int", 5), 5);
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text asked for as a
    // number takes the default without a log line.
    for (const auto& [key, value] : {std::pair{"int", 7}, {"long", 9}, {"2.5", 2}, {"3.5", 4}, {"text", -1}}) {
        EXPECT_EQ(ReadOr<qint64>(data, key, -1), value) << key;
    }
    EXPECT_EQ(log.Take(), QStringList());
    // A 64-bit entry is refused for an int even though its 9 would fit, and 1e30 is beyond qint64.
    // The two refusals account for the two log lines.
    EXPECT_EQ(ReadOr(data, "long", 5), 5);
    EXPECT_EQ(ReadOr<qint64>(data, "huge", 5), 5);
    EXPECT_EQ(log.Take().size(), 2);

    // Get reads a missing key as 0 but throws on a wrong type; Require throws on absence as well.
    EXPECT_EQ(data.Get<int>("missing"), 0);
    EXPECT_EQ(data.Find<SFSArray>("null"), std::nullopt);
    EXPECT_THROW(data.Get<int>("long"), Error);
    EXPECT_THROW(data.Require<SFSArray>("missing"), Error);

    const std::vector<std::vector<int>> groups{{3, 5}, {}};
    EXPECT_EQ(SFSUtils::GetTwoDimensionalIntList(SFSUtils::GetSFSArray(groups)), groups);
    EXPECT_THROW(SFSUtils::GetArray(SFSArray().Add(1), [](const SFSObject& element) { return element; }), Error);
}

template <class T>
T ReadVariable(const SFSValue& value, T defaultVal) {
    const sfs::Variable variable("v", value);
    return UserVariableUtils::TryToGetOrDefault(&variable, defaultVal);
}

TEST(Reads, VariablesConvertBetweenTheirTypes) {
    LogLines log;
    // A null variable converts to 0 and does not fall back to the default of 5.
    const std::pair<SFSValue, int> numbers[] = {{{}, 0}, {true, 1}, {2.5, 2}, {3.5, 4}, {"12", 12}};
    for (const auto& [value, number] : numbers) EXPECT_EQ(ReadVariable(value, 5), number);
    EXPECT_TRUE(ReadVariable(3, false));
    EXPECT_TRUE(ReadVariable("TRUE", false));
    EXPECT_EQ(ReadVariable(3, QString()), "3");
    EXPECT_EQ(ReadVariable(false, QString()), "False");
    EXPECT_EQ(ReadVariable(5e9, 0LL), 5'000'000'000LL);
    EXPECT_EQ(log.Take(), QStringList());

    // None of these can become an int: two are out of range, one is not a number and one is an
    // object.
    for (const SFSValue& value : {SFSValue(1e30), SFSValue(5e9), SFSValue("abc"), SFSValue(SFSObject())}) {
        EXPECT_EQ(ReadVariable(value, 5), 5);
        EXPECT_EQ(log.Take().size(), 1);
    }
    EXPECT_EQ(UserVariableUtils::TryToGetOrDefault(nullptr, "level", 5), 5);
    EXPECT_EQ(log.Take(), QStringList{"User is null"});
}

TEST(Parsers, ReadRoomsAndUsersOrTheirDefaults) {
    const RoomParser nowhere = RoomParser::MyCurrentRoomParser();
    EXPECT_EQ(nowhere.GameType(), GAME_TYPES::SOLO);
    EXPECT_TRUE(nowhere.BlurredOnMatching());
    EXPECT_EQ(nowhere.HorseRaceConfig(), nullptr);
    EXPECT_EQ(RoomParser::GetMyCurrentRoomPlayerListCount(), 0);

    const auto room = std::make_shared<sfs::Room>(sfs::Room::Settings{.isGame = true});
    room->SetVariable({"betAmount", 10'000});
    room->SetVariable({"roomType", 1});
    EXPECT_EQ(RoomParser(room).BetAmountFormatted(), "10.000");
    EXPECT_TRUE(RoomParser(room).IsPrivate());

    const auto user = std::make_shared<sfs::User>(1, "42");
    const UserParser parser(user);
    // With no games played there is nothing to divide by, and the rate is 0.
    EXPECT_EQ(parser.WinRate(), 0);
    EXPECT_EQ(parser.TeamBadgeId(), -1);
    EXPECT_EQ(parser.Name(), "");
    user->SetPlayerId(-1);
    // The parser was built before these variables were set, so it has to read them from the user
    // on each call.
    for (const auto& [name, value] :
         SFSObject{{"name", "Ada"}, {"gamesPlayed", 3}, {"game_won", 2}, {"t", SFSObject{{"n", "Kartallar"}}}}) {
        user->SetVariable({name, value});
    }
    EXPECT_EQ(parser.Name(), "Ada");
    // 2 wins in 3 games are 66.67 percent, cut down to 66 and not rounded up.
    EXPECT_EQ(parser.WinRate(), 66);
    EXPECT_EQ(parser.TeamName(), "Kartallar");
    EXPECT_FALSE(UserParser::IsPlayer(room, user));
    EXPECT_TRUE(UserParser::IsPlayerInMyRoom(user));
}

}  // namespace
}  // namespace tessel
