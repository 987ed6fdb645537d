/*
 * Declares the discovery exchange: a request for people who fit a filter, the list of proposals,
 * the player's verdict on one person, and the notice of a match. The requests hold their own
 * copies of their arguments, and CMD and Params turn them into a command name and its data. The
 * responses start with default values, which Parse or ParseEvent replaces.
 */
#pragma once

#include <QDateTime>

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"
#include "protocol/discovery/DiscoveryFilterSettings.h"

namespace tessel {

// The numbers are sent to the server, so renumbering them would change the meaning of a verdict.
NAMED_ENUM(DISCOVERY_RESULTS, DISLIKE = 0, LIKE = 1, BLOCK = 2);

/// Asks for the next people to propose.
class GetUserListRequest : public AbstractSFSZoneRequest {
public:
    explicit GetUserListRequest(DiscoveryFilterSettings filter, std::vector<int> excludeIds = {})
        : filter(filter), excludeIds(std::move(excludeIds)) {}
    QString CMD() const override { return ServerZoneCmds::GET_USER_LIST; }
    SFSObject Params() const override;

    DiscoveryFilterSettings filter;
    // Sent even when empty, which is the default.
    std::vector<int> excludeIds;
};

/// The people whom the server proposes.
class SetDiscoverDisplayListViewModel : public ServerResponse {
public:
    struct Person {
        static Person From(const SFSObject& data);

        QString name;
        QString profilePhotoUrl;
        int horoscope = 0;
        int age = 0;
        QString location;
        int id = 0;
        /// UTC.
        QDateTime entranceDate;
    };

    // After parsing, false means that people has at least one entry.
    bool userListDepleted = false;
    std::vector<Person> people;

private:
    void ParseEvent(const BaseEvent& event) override;
};

/// The player's verdict on a proposed person.
class SetDiscoveryResultRequest : public AbstractSFSZoneRequest {
public:
    SetDiscoveryResultRequest(int discoveryId, DISCOVERY_RESULTS discoveryResult)
        : discoveryId(discoveryId), discoveryResult(discoveryResult) {}
    QString CMD() const override { return ServerZoneCmds::SET_DISCOVERY_RESULT; }
    SFSObject Params() const override;

    int discoveryId;
    DISCOVERY_RESULTS discoveryResult;
};

/// Two players liked each other.
class DiscoveryMatchViewModel : public ServerResponse {
public:
    int dbId = 0;
    QString profilePhoto;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
