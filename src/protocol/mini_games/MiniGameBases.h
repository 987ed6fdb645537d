#pragma once

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"

namespace tessel {

NAMED_ENUM(MINIGAME_RESULTCODE, SUCCESSFUL = 0, FAILED = 1, CONFIG_UPDATED = 2);

/// The rules of a mini game, numbered so that the server can refuse a play made under old ones.
class BaseOfMiniGameConfigViewModel : public ServerResponse {
public:
    int configIndex = 0;
    bool isActive = false;

protected:
    void Parse(const SFSObject& data) override;
    /// The share of the player's chips by which a stake is preselected.
    static float ReadBetPercentage(const SFSObject& data);
};

/// The rules of a mini game with a choice of stakes.
class BaseOfMiniGameBetableConfigViewModel : public BaseOfMiniGameConfigViewModel {
public:
    float betPercentage = 0;
    std::vector<qint64> betAmounts;

protected:
    void Parse(const SFSObject& data) override;
};

/// The answer to one play.
class BaseOfMiniGameResponseViewModel : public ServerResponse {
public:
    MINIGAME_RESULTCODE resultCode = MINIGAME_RESULTCODE::SUCCESSFUL;

protected:
    void Parse(const SFSObject& data) override;
};

/// One play, under the rules last received.
class BaseOfMiniGamePlayRequest : public AbstractSFSZoneRequest {
public:
    explicit BaseOfMiniGamePlayRequest(int configIndex) : configIndex(configIndex) {}
    SFSObject Params() const override { return {{"configIndex", configIndex}}; }

    int configIndex;
};

}  // namespace tessel
