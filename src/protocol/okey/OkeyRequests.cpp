/*
 * Writes the parameters of the Okey moves that carry groups or lists of tiles. Each Params starts
 * from the base request's parameters and adds its own keys, so the base call has to stay.
 */
#include "protocol/okey/OkeyRequests.h"

#include "net/SFSUtils.h"

namespace tessel::okey {
namespace {

SFSObject Write(const AddCardItem& item) {
    return {{"groupIndex", item.groupIndex}, {"cardId", item.cardId}, {"addWay", int(item.addWay)}};
}

SFSObject Write(const ReplaceCardItem& item) {
    return {{"groupIndex", item.groupIndex}, {"cardId", item.cardId}, {"replacedCardId", item.replacedCardId}};
}

// Both Write overloads must stand above this template: they sit in an unnamed namespace, where a
// later one would not be found.
template <class Item>
SFSArray WriteAll(const std::vector<Item>& items) {
    SFSArray array;
    for (const Item& item : items) array.Add(Write(item));
    return array;
}

}  // namespace

SFSObject TryToFinishRequest::Params() const {
    SFSObject params = BaseRequestByGameStatus::Params();
    params.Put("finishedCardId", finishedCardId);
    params.Put("cardGroups", SFSUtils::GetSFSArray(cardGroups));
    return params;
}

SFSObject OpenHandRequest::Params() const {
    return BaseRequestByGameStatus::Params().Put("cardGroups", SFSUtils::GetSFSArray(cardGroups));
}

SFSObject AddCardRequest::Params() const {
    SFSObject params = BaseRequestByGameStatus::Params();
    params.Put("addCardItems", WriteAll(addCardItems));
    // An empty list is still sent, as an empty array under its key.
    params.Put("replaceCardItems", WriteAll(replaceCardItems));
    return params;
}

SFSObject CollectOpenedCardRequest::Params() const {
    // The key keeps the wire's spelling, unlike the field.
    return BaseRequestByGameStatus::Params().Put("collectGroupIndexs", collectGroupIndexes);
}

}  // namespace tessel::okey
