#pragma once

#include "app/channels/ICommand.h"
#include "net/HubChannels.h"
#include "net/ServerResponse.h"

namespace tessel {

class AbstractSFSZoneRequest;
class CommandRegistry;
namespace sfs {
class SmartFox;
}

/// The hub through which every message reaches the app, from the server, the offline engine or a tutorial.
///
///     SFSObserver::Instance().OnFinishGame.AddListener(this, &ResultScreen::OnFinishGame);
class SFSObserver : public HubChannels, public Tracked {
public:
    SFSObserver();
    ~SFSObserver();
    static SFSObserver& Instance();

    /// Listens to a new client. The channels keep their listeners.
    void Register(sfs::SmartFox& client);

    /// Runs the listeners of `cmd` with a message made on the device. An unknown command does nothing.
    static void ExecuteCmd(const QString& cmd, const std::shared_ptr<EventArgs>& param);
    /// Builds and delivers an event as if it had passed the connection and room checks. Throws what the parse throws.
    void Dispatch(const BaseEvent& event);
    /// Runs the echo of a request.
    void OnRequestSend(const AbstractSFSZoneRequest& request);

    /// From now on `cmd` is built as T, which must derive from the type of its channel.
    template <class T>
    void AddCustomController(const QString& cmd) {
        AddCustomController(cmd, FactoryOf<T>());
    }
    void AddCustomController(const QString& cmd, ResponseFactory factory);

    template <class T, class Owner, class Function>
    static void AddListener(const QString& cmd, Owner* owner, Function function) {
        Instance().Registered(cmd).As<T>().AddListener(owner, std::move(function));
    }
    template <class T, class Owner, class Method>
    static void RemoveListener(const QString& cmd, Owner* owner, Method method) {
        Instance().Registered(cmd).As<T>().RemoveListener(owner, method);
    }

    /// Raw listeners get the unparsed event, newest first, and only from OnExtensionResponse.
    template <class Owner, class Function>
    void AddExtensionEventListener(const QString& cmd, Owner* owner, Function function) {
        ExtensionListeners(cmd).AddListenerToFirst(owner, std::move(function));
    }
    template <class Owner, class Method>
    void RemoveExtensionEventListener(const QString& cmd, Owner* owner, Method method) {
        ExtensionListeners(cmd).RemoveListener(owner, method);
    }
    void OnExtensionResponse(const BaseEvent& event);

    const CommandRegistry& Commands() const;

private:
    struct State;

    void OnClientEvent(const BaseEvent& event);
    ICommand& Registered(const QString& cmd);
    Event<BaseEvent>& ExtensionListeners(const QString& cmd);

    std::unique_ptr<State> state;
};

}  // namespace tessel
