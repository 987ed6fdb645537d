/*
 * Ties the SmartFox client's own events, and seven bare server commands, to the channels of
 * SFSObserver. Each CommandFamily object carries a lambda that fills a CommandRegistry, grouped by
 * session, rooms, buddies, errors and bare commands. Most entries need just a name and a channel;
 * the events that need more also get a special case, a handler that builds the response and
 * executes the channel itself. Everything sits in an unnamed namespace, so no other file can name
 * these objects, and registration hangs on their construction at program start.
 */
#include "net/ClientEvents.h"
#include "net/CommandRegistry.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSError.h"
#include "platform/sfs/SmartFox.h"
#include "platform/system/Log.h"

namespace tessel {
namespace {

using namespace sfs::SFSEvent;
using namespace sfs::SFSBuddyEvent;

void OnConnectionLost(const BaseEvent& event) {
    // Runs before the channel, so that a subscriber who registers a new client at once keeps that
    // client's listeners. The client may be null; subscribers are told either way.
    if (sfs::SmartFox* client = EngineSmartFoxManager::SmartFoxInstance()) client->RemoveAllEventListeners();
    SFSObserver::Instance().OnConnectionLost.Execute(MakeResponse<ConnectionLostViewModel>(event));
}

void OnLogin(const BaseEvent& event) {
    SFSObserver& hub = SFSObserver::Instance();
    const auto login = MakeResponse<LoginViewModel>(event);
    // Both outcomes reach OnLogin; OnLoginSucces follows it on success alone. With Success() false
    // the event is parsed again, this time as an SFSError, for the log.
    hub.OnLogin.Execute(login);
    if (login->Success()) {
        hub.OnLoginSucces.Execute(login);
    } else {
        Log::Error(MakeResponse<SFSError>(event)->ToString());
    }
}

void DeliverAndLogError(const BaseEvent& event) {
    const auto error = MakeResponse<SFSError>(event);
    // Looking the channel up by event type lets one handler serve both room group errors. Delivery
    // comes first, the log second.
    SFSObserver::ExecuteCmd(event.Type(), error);
    Log::Error(error->ToString());
}

const CommandFamily sessionEvents([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddEvent(CONNECTION, hub.OnConnection);
    commands.AddEvent(CONNECTION_LOST, hub.OnConnectionLost);
    commands.AddSpecialCase(CONNECTION_LOST, OnConnectionLost);
    commands.AddEvent(LOGIN, hub.OnLogin);
    commands.AddSpecialCase(LOGIN, OnLogin);
    commands.AddEvent(LOGOUT, hub.OnLogout);
    commands.AddEvent(PING_PONG, hub.OnPingPong);
    commands.AddEvent(ADMIN_MESSAGE, hub.OnAdminMessage);
    commands.AddEvent(MODERATOR_MESSAGE, hub.OnModaratorMessage);
    commands.AddEvent(USER_VARIABLES_UPDATE, hub.OnUserVariablesUpdate);
});

const CommandFamily roomEvents([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddEvent(ROOM_JOIN, hub.OnJoinRoom);
    commands.AddEvent(ROOM_ADD, hub.OnRoomAdd);
    commands.AddEvent(ROOM_REMOVE, hub.OnRoomRemove);
    // Its channel carries CreateRoomErrorViewModel, not SFSError, unlike the entries of
    // errorEvents.
    commands.AddEvent(ROOM_CREATION_ERROR, hub.OnCreateRoomError);
    commands.AddEvent(ROOM_VARIABLES_UPDATE, hub.OnRoomVariablesUpdate);
    commands.AddEvent(ROOM_GROUP_SUBSCRIBE, hub.OnRoomGroupSubscribe);
    commands.AddEvent(ROOM_GROUP_UNSUBSCRIBE, hub.OnRoomGroupUnsubscribe);
    commands.AddEvent(USER_ENTER_ROOM, hub.OnUserEnterRoom);
    commands.AddEvent(USER_EXIT_ROOM, hub.OnUserExitRoom);
    commands.AddEvent(SPECTATOR_TO_PLAYER, hub.OnSpectatorToPlayer);
});

const CommandFamily buddyEvents([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddEvent(BUDDY_LIST_INIT, hub.OnBuddyListInit);
    commands.AddEvent(BUDDY_ADD, hub.OnBuddyAdd);
    commands.AddEvent(BUDDY_REMOVE, hub.OnBuddyRemove);
    commands.AddEvent(BUDDY_VARIABLES_UPDATE, hub.OnBuddyVariablesUpdate);
    commands.AddEvent(BUDDY_ONLINE_STATE_UPDATE, hub.OnBuddyOnlineStateChanged);
});

const CommandFamily errorEvents([](CommandRegistry& commands, SFSObserver& hub) {
    // LOGIN_ERROR is an event apart from a LOGIN whose Success() is false, and does not pass
    // through the OnLogin handler.
    commands.AddEvent(LOGIN_ERROR, hub.OnLoginError);
    commands.AddEvent(ROOM_JOIN_ERROR, hub.OnJoinRoomError);
    commands.AddEvent(BUDDY_ERROR, hub.OnBuddyError);
    commands.AddEvent(ROOM_GROUP_SUBSCRIBE_ERROR, hub.OnRoomGroupSubscribeError);
    commands.AddSpecialCase(ROOM_GROUP_SUBSCRIBE_ERROR, DeliverAndLogError);
    commands.AddEvent(ROOM_GROUP_UNSUBSCRIBE_ERROR, hub.OnRoomGroupUnsubscribeError);
    commands.AddSpecialCase(ROOM_GROUP_UNSUBSCRIBE_ERROR, DeliverAndLogError);
});

/// Commands whose arrival is all they say.
const CommandFamily bareCommands([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::GAME_ALREADY_STARTED, hub.OnGameAlreadyStarted);
    commands.AddResponse(ServerZoneCmds::CREATOR_LEAVED_ROOM, hub.OnCreatorLeavedRoom);
    commands.AddResponse(ServerZoneCmds::PLAYER_NOT_FOUND_IN_ROOM, hub.OnPlayerNotFoundInRoom);
    commands.AddResponse(ServerZoneCmds::NOT_ENOUGH_COIN, hub.OnNotEnoughCoin);
    commands.AddResponse(ServerZoneCmds::GAME_ROOM_CLOSED, hub.OnGameRoomClosed);
    commands.AddResponse(ServerZoneCmds::KICK_USER_FROM_GAME_ROOM, hub.OnKickUserFromGameRoom);
    commands.AddResponse(ServerZoneCmds::SET_RESULT_PUSH_REGISTRATION, hub.OnSetResultPushRegistration);
});

}  // namespace
}  // namespace tessel
