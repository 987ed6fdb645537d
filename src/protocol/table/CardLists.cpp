/*
 * Reads, orders and prints lists of card ids for the table messages.
 */
#include "protocol/table/CardLists.h"

#include "offline/rules/Card.h"
#include "platform/system/Error.h"

namespace tessel::CardLists {

// Works on its own copy, so the caller's list keeps its order.
std::vector<int> Sorted(std::vector<int> cards) {
    offline::Card::OrderCards(cards);
    return cards;
}

// A key with an empty list gives an empty list, not nullopt.
std::optional<std::vector<int>> ReadSortedIfPresent(const SFSObject& data, QAnyStringView key) {
    const auto cards = data.Find<std::vector<int>>(key);
    return cards ? std::optional(Sorted(*cards)) : std::nullopt;
}

// Extra elements are kept, so loop to count, not to the size of the result.
std::vector<int> ReadParallel(const SFSObject& data, const QString& key, size_t count) {
    auto values = data.Require<std::vector<int>>(key);
    if (values.size() < count) throw Error(QString("\"%1\" has fewer than %2 elements").arg(key).arg(count));
    return values;
}

QString Join(const std::vector<int>& ids, const QString& separator) {
    QStringList texts;
    for (const int id : ids) texts.append(QString::number(id));
    return texts.join(separator);
}

}  // namespace tessel::CardLists
