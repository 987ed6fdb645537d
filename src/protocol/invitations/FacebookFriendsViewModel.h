#pragma once

#include <QString>
#include <vector>

namespace tessel {

/// The friends who can be invited, read page by page from Facebook's JSON answers.
class FacebookFriendsViewModel {
public:
    struct Friend {
        QString id;
        QString firstName;
        QString name;
        QString picture;
    };

    /// Throws unless `json` is a JSON object.
    FacebookFriendsViewModel(const QString& json, QString userId);

    bool IsNextPageAvaiable() const { return !next.isEmpty(); }
    /// Appends the following page.
    void PushFriendList(const FacebookFriendsViewModel& other);

    std::vector<Friend> friends;
    /// The cursor of the following page.
    QString next;
    QString userId;
};

}  // namespace tessel
