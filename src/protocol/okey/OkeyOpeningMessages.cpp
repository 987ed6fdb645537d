/*
 * Reads the messages about groups laid open on the table: opening them, adding or swapping tiles,
 * and taking them back. Opening minimums arrive with several of these messages and with a new
 * round, and ParseMinimums reads them for all but OpenHandViewModel. That class also joins two
 * parallel lists, group numbers and tiles, into openHandItems, whether it was parsed or built from
 * values.
 */
#include "protocol/okey/OkeyOpeningMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "platform/system/Error.h"
#include "protocol/table/CardLists.h"

namespace tessel::okey {
namespace {

const CommandFamily openingCommands([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerGameCmds::OPEN_HAND_OKEY, hub.OnOpenHandOkey);
    commands.AddResponse(ServerGameCmds::ADD_CARD, hub.OnAddCard);
    commands.AddResponse(ServerGameCmds::COLLECT_OPENED_CARDS, hub.OnCollectOpenedCards);
});

AddCardItem ReadAddCardItem(const SFSObject& data) {
    // The way of adding travels as a number, matching the int that AddCardRequest writes.
    return {data.Get<int>("groupIndex"), data.Get<int>("cardId"), ADD_WAY(data.Get<int>("addWay"))};
}

ReplaceCardItem ReadReplaceCardItem(const SFSObject& data) {
    return {data.Get<int>("groupIndex"), data.Get<int>("cardId"), data.Get<int>("replacedCardId")};
}

}  // namespace

// The fallback is the value the object already holds. A fresh object that receives only a serial
// score of 120 ends up with 120 and 5. The wire calls pairs "Twin".
void OpeningMinimums::ParseMinimums(const SFSObject& data) {
    minOpenHandSerialScore = ReadOr(data, "minOpenHandSerialScore", minOpenHandSerialScore);
    minOpenHandPairScore = ReadOr(data, "minOpenHandTwinScore", minOpenHandPairScore);
}

void StartNewRoundViewModel::Parse(const SFSObject& data) {
    // The qualifier is needed: inside this class the bare name means the class itself, and the
    // call would recurse without end.
    tessel::StartNewRoundViewModel::Parse(data);
    ParseMinimums(data);
}

OpenHandViewModel::OpenHandViewModel(int currentPlayerId, std::vector<int> groupIndexes, int minOpenHandSerialScore,
                                     int minOpenHandPairScore, std::vector<std::vector<int>> cardGroups)
    : OpeningMinimums{minOpenHandSerialScore, minOpenHandPairScore},
      currentPlayerId(currentPlayerId),
      groupIndexes(std::move(groupIndexes)),
      cardGroups(std::move(cardGroups)) {
    // Works on the members, since the parameters have been moved from by now.
    PairGroupsWithIndexes();
}

QString OpenHandViewModel::ToString() const {
    QString text = "Player: " + QString::number(currentPlayerId) + " Groups: " + CardLists::Join(groupIndexes);
    text += " Cards: ";
    for (const std::vector<int>& group : cardGroups) text += "[Group: " + CardLists::Join(group) + "]";
    return text;
}

void OpenHandViewModel::Parse(const SFSObject& data) {
    currentPlayerId = data.Get<int>("currentPlayerId");
    groupIndexes = data.Require<std::vector<int>>("groupsIndex");
    // Unlike everywhere else, a missing minimum is 0 here.
    minOpenHandSerialScore = data.Get<int>("minOpenHandSerialScore");
    minOpenHandPairScore = data.Get<int>("minOpenHandTwinScore");
    cardGroups = SFSUtils::GetTwoDimensionalIntList(data.Require<SFSArray>("cardGroups"));
    // Comes last because it needs both lists filled.
    PairGroupsWithIndexes();
}

// Matches the lists by position: indexes 3 and 5 with groups {1,2,3} and {8,9,10} give {1,2,3} for
// 3 and {8,9,10} for 5. Items are appended without clearing, so it must run once per object.
void OpenHandViewModel::PairGroupsWithIndexes() {
    // Checked first, as the loop would otherwise read past the end of cardGroups. Surplus groups
    // are allowed and get no item.
    if (cardGroups.size() < groupIndexes.size()) throw Error("\"cardGroups\" has fewer groups than were opened");
    for (size_t i = 0; i < groupIndexes.size(); ++i) openHandItems.emplace_back(cardGroups[i], groupIndexes[i]);
}

AddCardViewModel::AddCardViewModel(int currentPlayerId, std::vector<AddCardItem> addCardItems,
                                   std::vector<ReplaceCardItem> replaceCardItems)
    : currentPlayerId(currentPlayerId),
      addCardItems(std::move(addCardItems)),
      replaceCardItems(std::move(replaceCardItems)) {}

QString AddCardViewModel::ToString() const {
    QString text = "Player: " + QString::number(currentPlayerId) + " Add: ";
    for (const AddCardItem& item : addCardItems) text += item.ToString();
    text += " Replace: ";
    for (const ReplaceCardItem& item : replaceCardItems) text += item.ToString();
    return text;
}

void AddCardViewModel::Parse(const SFSObject& data) {
    currentPlayerId = data.Get<int>("currentPlayerId");
    // Both lists are required, so a move that only adds still reads a list of replacements.
    addCardItems = SFSUtils::GetArray(data.Require<SFSArray>("addCardItems"), ReadAddCardItem);
    replaceCardItems = SFSUtils::GetArray(data.Require<SFSArray>("replaceCardItems"), ReadReplaceCardItem);
}

void CollectOpenedCardViewModel::Parse(const SFSObject& data) {
    // The spelling of this key is the server's and differs from "groupsIndex" in
    // OpenHandViewModel.
    groupIndexes = data.Require<std::vector<int>>("groupIndexs");
    currentPlayerId = data.Get<int>("currentPlayerId");
    isGoingPair = ReadOr(data, "isGoingPair", false);
    // Minimums missing from the message stay at 101 and 5.
    ParseMinimums(data);
}

}  // namespace tessel::okey
