#include "protocol/invitations/FacebookFriendsViewModel.h"

#include "platform/system/Json.h"

namespace tessel {
namespace {

FacebookFriendsViewModel::Friend ReadFriend(const QJsonValue& entry) {
    return {
        .id = Json::TextOf(entry["id"]),
        .firstName = Json::TextOf(entry["first_name"]),
        .name = Json::TextOf(entry["name"]),
        .picture = Json::TextOf(entry["picture"]["data"]["url"]),
    };
}

}  // namespace

FacebookFriendsViewModel::FacebookFriendsViewModel(const QString& json, QString userId) : userId(std::move(userId)) {
    const QJsonValue page = Json::ParseObject(json);
    const QJsonArray entries = page["data"].toArray();
    for (const QJsonValue entry : entries) friends.push_back(ReadFriend(entry));

    // The last page still has cursors; only "next" says that another follows.
    const QJsonValue paging = page["paging"];
    if (!friends.empty() && !paging["next"].isUndefined()) next = Json::TextOf(paging["cursors"]["after"]);
}

void FacebookFriendsViewModel::PushFriendList(const FacebookFriendsViewModel& other) {
    friends.insert(friends.end(), other.friends.begin(), other.friends.end());
    next = other.next;
}

}  // namespace tessel
