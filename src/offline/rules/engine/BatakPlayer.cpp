/*
 * Keeps one seat's hand, bid and trick count for the running round beside the lists that outlive
 * it. onFinishRound copies the bid and the trick count into those lists, so it has to run before
 * resetPlayerForNewRound overwrites both. Scores enter through setRoundScores and are summed on
 * demand, with no running total to keep in step.
 */
#include "offline/rules/engine/BatakPlayer.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

#include "offline/rules/BaseGame.h"

namespace tessel::offline {
namespace {

QString ListText(const std::vector<int>& numbers) {
    QStringList texts;
    for (const int number : numbers) texts << QString::number(number);
    return '[' + texts.join(' ') + ']';
}

QString ListText(const std::vector<bool>& flags) {
    QStringList texts;
    for (const bool flag : flags) texts << (flag ? "true" : "false");
    return '[' + texts.join(' ') + ']';
}

}  // namespace

BatakPlayer::BatakPlayer(int playerId) : playerId(playerId), partnerId(BaseGame::getOppositePlayerId(playerId, 4)) {}

// Leaves the score and bid lists, stackCard and potBreakRound as they are.
void BatakPlayer::resetPlayerForNewRound() {
    hand.clear();
    playedCards.clear();
    bid = -1;
    currentPoint = 0;
    canSelectBid = true;
}

std::optional<int> BatakPlayer::findCardNotHeld(CardSpan cards) const {
    // Each match is struck from a copy of the hand, so a card named twice fails the second time:
    // with 5 and 9 in hand, asking for 5 and 5 returns 5.
    Cards unclaimed = hand;
    for (const int card : cards) {
        if (std::erase(unclaimed, card) == 0) return card;
    }
    return std::nullopt;
}

void BatakPlayer::setRoundScores(int newNegPosPoint) {
    // Dropping a 0 leaves the total unchanged and keeps the list's length: 0, 7, 0 with a new 5
    // becomes 7, 0, 5.
    if (const auto zero = std::ranges::find(roundScores, 0); zero != roundScores.end()) roundScores.erase(zero);
    roundScores.push_back(newNegPosPoint);
}

int BatakPlayer::getTotalScore() const {
    // Without a start value the sum begins at 0, which is also the result for an empty list.
    return std::reduce(roundScores.begin(), roundScores.end());
}

void BatakPlayer::onFinishRound() {
    allBids.push_back(bid);
    wonHand.push_back(currentPoint);
}

QString BatakPlayer::ToString() const {
    const QStringList fields{
        "hand=" + ListText(hand),
        "playedCards=" + ListText(playedCards),
        "bid=" + QString::number(bid),
        "currentPoint=" + QString::number(currentPoint),
        "roundScores=" + ListText(roundScores),
        "takenPointOnRounds=" + ListText(takenPointOnRounds),
        "playerId=" + QString::number(playerId),
        "partnerId=" + QString::number(partnerId),
        canSelectBid ? "canSelectBid=true" : "canSelectBid=false",
        "stackCard=" + QString::number(stackCard),
        "allBids=" + ListText(allBids),
        "wonHand=" + ListText(wonHand),
        "isRealOnStart=" + ListText(isRealOnStart),
        "isRealOnFinish=" + ListText(isRealOnFinish),
        "potBreakRound=" + QString::number(potBreakRound),
    };
    return "BatakPlayer{" + fields.join(", ") + '}';
}

}  // namespace tessel::offline
