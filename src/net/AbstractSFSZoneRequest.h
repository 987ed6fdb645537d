#pragma once

#include "app/channels/CmdAttribute.h"
#include "platform/sfs/Entities.h"
#include "platform/sfs/Message.h"

namespace tessel {

/// Whatever writes itself as a parameter object.
class ISFSRequest {
public:
    virtual ~ISFSRequest() = default;
    virtual SFSObject Params() const = 0;
};

/// The base of every request. It goes to the zone: `QuickPlayRequest(type).Send()`.
class AbstractSFSZoneRequest : public EventArgs, public ISFSRequest {
public:
    virtual QString CMD() const = 0;
    SFSObject Params() const override { return {}; }
    virtual sfs::RoomPtr Room() const { return nullptr; }
    virtual sfs::Message ToBaseRequest() const;

    /// Returns whether it went out. A request that could not is dropped, without its echo.
    virtual bool Send();
    static void SendWithDelay(std::shared_ptr<AbstractSFSZoneRequest> request, float delayTime);

protected:
    virtual void FireObserverToSend();
};

/// A request into the joined room, skipped when there is none.
class AbstractSFSGameRequest : public AbstractSFSZoneRequest {
public:
    sfs::RoomPtr Room() const override;
    bool Send() override;
};

/// The keep-alive.
class EmptyRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override;
};

}  // namespace tessel
