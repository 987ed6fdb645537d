/*
 * Routes what the client reports to the app's channels. Register subscribes to a client,
 * OnClientEvent drops stale messages, and Dispatch finds the command's route, builds a response,
 * loads it and runs the channel's listeners. The constructor fills the command registry, while
 * custom controllers and raw listeners are added later. OnExtensionResponse is a separate path to
 * the raw listeners, which Dispatch does not touch.
 */
#include "net/SFSObserver.h"

#include "app/config/GameConfigs.h"
#include "net/CommandRegistry.h"
#include "net/EngineSmartFoxManager.h"
#include "platform/sfs/SmartFox.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"

namespace tessel {
namespace {

/// Table commands that mean nothing once the room is left.
const QStringList gameEvents{
    ServerGameCmds::DEAL_CARDS,        ServerGameCmds::PLAY_CARD,        ServerGameCmds::AVAILABLE_MOVES,
    ServerGameCmds::SELECT_BID,        ServerGameCmds::SELECT_BLIND_NIL, ServerGameCmds::SWAP_CARDS,
    ServerGameCmds::SELECT_TRUMP_SUIT, ServerGameCmds::OPEN_HAND,        ServerGameCmds::OPEN_PAIR_HAND,
    ServerGameCmds::TURN_FINISH,       ServerGameCmds::OPEN_HAND_OKEY,   sfs::SFSEvent::PUBLIC_MESSAGE};

bool IsExtensionResponse(const BaseEvent& event) {
    return event.Type() == sfs::SFSEvent::EXTENSION_RESPONSE;
}

QString CommandOf(const BaseEvent& event) {
    return IsExtensionResponse(event) ? event.Find<QString>("cmd").value_or("") : event.Type();
}

// Client events always pass. An extension response is dropped while disconnected, and a table
// command also without a joined room: then "playcard" is dropped but "finishgame" still arrives.
bool IsStale(const BaseEvent& event) {
    if (!IsExtensionResponse(event)) return false;
    if (!EngineSmartFoxManager::IsConnected()) return true;
    return !EngineSmartFoxManager::LastJoinedRoom() && gameEvents.contains(CommandOf(event));
}

/// Has the client pass on an error's bare parameters, since the app words its errors itself.
void SetErrorTemplates(sfs::SmartFox& client) {
    // SFSError splits on the same '|', so the separator must change in both places. Parameters a
    // and b arrive as "a|b".
    for (const int code : {0, 4}) client.SetErrorMessage(code, "{0}|{1}");
    for (const int code : {3, 5, 6, 7, 20, 28}) client.SetErrorMessage(code, "{0}");
}

}  // namespace

struct SFSObserver::State {
    CommandRegistry commands;
    std::map<QString, ResponseFactory> customControllers;
    std::map<QString, Event<BaseEvent>> extensionListeners;
};

SFSObserver::SFSObserver() : state(std::make_unique<State>()) {
    // The channels of the base class and the state already exist at this point, and the
    // registration is handed both.
    CommandFamily::RegisterCmds(state->commands, *this);
}

// Defined here because unique_ptr needs the complete State to delete it.
SFSObserver::~SFSObserver() = default;

SFSObserver& SFSObserver::Instance() {
    static PerRun<SFSObserver> instance;
    return *instance;
}

const CommandRegistry& SFSObserver::Commands() const {
    return state->commands;
}

void SFSObserver::Register(sfs::SmartFox& client) {
    if (GameConfigs::Instance().IsSFSDebuging()) client.OnDebugLog().AddListener(this, Log::Info);
    SetErrorTemplates(client);
    client.AddEventListener(sfs::SFSEvent::EXTENSION_RESPONSE, this, &SFSObserver::OnClientEvent);
    for (const QString& type : state->commands.ClientEvents()) {
        client.AddEventListener(type, this, &SFSObserver::OnClientEvent);
    }
}

void SFSObserver::OnClientEvent(const BaseEvent& event) {
    if (!IsStale(event)) Dispatch(event);
}

void SFSObserver::Dispatch(const BaseEvent& event) {
    const QString cmd = CommandOf(event);
    if (cmd.isEmpty()) throw Error("cmd can not be NULL or Empty !");
    CommandRegistry::Route* route = state->commands.FindRoute(cmd);
    // Comes before the special cases, so a special case without a route never runs.
    if (!route) return;

    const auto& specialCases = state->commands.specialCases;
    // A special case takes the raw event and ends the dispatch, so a custom controller for the
    // same command has no effect.
    if (const auto special = specialCases.find(cmd); special != specialCases.end()) return special->second(event);

    const auto custom = state->customControllers.find(cmd);
    const ResponseFactory factory = custom == state->customControllers.end() ? route->factory : custom->second;
    const std::shared_ptr<ServerResponse> response = factory();
    // Loading comes before Execute, so a message whose parse throws reaches no listener of the
    // channel.
    response->Load(event);
    route->channel->Execute(response);
}

void SFSObserver::ExecuteCmd(const QString& cmd, const std::shared_ptr<EventArgs>& param) {
    // Skips the stale check, the special cases and the factories: param goes to the channel as it
    // is.
    if (CommandRegistry::Route* route = Instance().state->commands.FindRoute(cmd)) route->channel->Execute(param);
}

void SFSObserver::OnRequestSend(const AbstractSFSZoneRequest& request) {
    const auto& echoes = state->commands.requestMap;
    if (const auto echo = echoes.find(request.CMD()); echo != echoes.end()) echo->second(request);
}

void SFSObserver::AddCustomController(const QString& cmd, ResponseFactory factory) {
    const CommandRegistry::Route* route = state->commands.FindRoute(cmd);
    // Builds one throwaway response to check its type, so the constructor of a custom type must
    // not subscribe or have other side effects.
    if (!route || !factory || !route->channel->Accepts(*factory())) {
        throw Error("Wrong type for cmd: " + cmd + "  type: " + (route ? route->channel->TypeName() : QString()));
    }
    state->customControllers[cmd] = factory;
}

ICommand& SFSObserver::Registered(const QString& cmd) {
    CommandRegistry::Route* route = state->commands.FindRoute(cmd);
    if (!route) throw Error("cmd is not registered to cmds map");
    return *route->channel;
}

Event<BaseEvent>& SFSObserver::ExtensionListeners(const QString& cmd) {
    // Creates an empty event for a new command, so a raw listener can wait for one that has no
    // route.
    return state->extensionListeners[cmd];
}

void SFSObserver::OnExtensionResponse(const BaseEvent& event) {
    ExtensionListeners(CommandOf(event)).Execute(event);
}

}  // namespace tessel
