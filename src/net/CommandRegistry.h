#pragma once

#include <QStringList>
#include <map>

#include "net/AbstractSFSZoneRequest.h"
#include "net/SFSObserver.h"
#include "net/ServerGameCmds.h"
#include "net/ServerZoneCmds.h"

namespace tessel {

/// Ties command names to the hub's channels. A name may be added once as a response and once as an echo.
class CommandRegistry {
public:
    /// An extension command of the server.
    template <class T>
    void AddResponse(const QString& cmd, CmdAttribute<T>& channel) {
        AddCmd(cmd, {std::make_unique<Command<T>>(channel), FactoryOf<T>()});
    }

    /// An event of the client itself.
    template <class T>
    void AddEvent(const QString& type, CmdAttribute<T>& channel) {
        AddResponse(type, channel);
        clientEvents.append(type);
    }

    /// Listeners get a copy of the request, which they may keep.
    template <class T>
    void AddEcho(const QString& cmd, CmdAttribute<T>& channel) {
        AddEchoRoute(cmd, [&channel](const AbstractSFSZoneRequest& request) {
            channel.Execute(std::make_shared<T>(dynamic_cast<const T&>(request)));
        });
    }

    /// `handler` takes the incoming messages of `cmd`, in place of building one and running the channel.
    void AddSpecialCase(const QString& cmd, std::function<void(const BaseEvent&)> handler);

    QStringList ResponseNames() const;
    QStringList EchoNames() const;
    const QStringList& ClientEvents() const { return clientEvents; }

private:
    friend class SFSObserver;

    struct Route {
        std::unique_ptr<ICommand> channel;
        ResponseFactory factory;
    };
    using Echo = std::function<void(const AbstractSFSZoneRequest&)>;

    void AddCmd(const QString& cmd, Route route);
    void AddEchoRoute(const QString& cmd, Echo echo);
    Route* FindRoute(const QString& cmd);

    std::map<QString, Route> cmdsMap;
    std::map<QString, Echo> requestMap;
    std::map<QString, std::function<void(const BaseEvent&)>> specialCases;
    QStringList clientEvents;
};

/// One constant of this type in a family's .cpp makes its commands known to the hub.
class CommandFamily {
public:
    using Registration = void (*)(CommandRegistry& commands, SFSObserver& hub);

    explicit CommandFamily(Registration registration);
    static void RegisterCmds(CommandRegistry& commands, SFSObserver& hub);
};

}  // namespace tessel
