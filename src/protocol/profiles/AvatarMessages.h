#pragma once

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"
#include "protocol/products/ProductExchange.h"

namespace tessel {

/// The tabs of the avatar picker.
NAMED_ENUM(AVATAR_CATEGORY, RECENTLY = 0, FACE = 1, FOOTBALL = 2, FLAG = 3);

/// One picture that a player may wear.
class AvatarViewModel : public ServerResponse {
public:
    bool IsDefault() const { return category == AVATAR_CATEGORY::RECENTLY; }
    bool IsFree() const { return durations.empty(); }
    /// Free, or bought and not yet expired.
    bool CanUse() const;

    int id = 0;
    QString url;
    AVATAR_CATEGORY category = AVATAR_CATEGORY::RECENTLY;
    int order = 0;
    std::vector<ExchangeDuration> durations;

private:
    void Parse(const SFSObject& data) override;
};

/// Asks for the avatars.
class GetAvatarListRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::GET_AVATAR_LIST; }
};

/// All avatars.
class GetAvatarListResponse : public ServerResponse {
public:
    std::vector<AvatarViewModel> avatars;
    /// How many recently used ones the picker keeps.
    int maxRecentlyCount = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// Puts an avatar on.
class SetAvatarRequest : public AbstractSFSZoneRequest {
public:
    explicit SetAvatarRequest(int id) : id(id) {}
    QString CMD() const override { return ServerZoneCmds::UPDATE_AVATAR; }
    SFSObject Params() const override { return {{"avatarId", id}}; }

    int id;
};

}  // namespace tessel
