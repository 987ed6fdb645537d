/*
 * Holds the constants that requests, frames and the connection share: action numbers, small codes,
 * flag bits and the short keys of objects. Some keys have the same spelling, such as "c" for the
 * envelope's controller and for an extension's command; they are told apart by the object they sit
 * in.
 */
#pragma once

#include "platform/sfs/Message.h"

/// Every number and key of the wire. docs/protocol.md shows how they fit together.
namespace tessel::sfs {

// Message.h declares this enum ahead, so the underlying type must stay the same in both places.
// The number itself travels in the envelope as a short.
enum class Action : short {
    Handshake = 0,
    Login = 1,
    Logout = 2,
    JoinRoom = 4,
    CreateRoom = 6,
    GenericMessage = 7,
    SetRoomVariables = 11,
    SetUserVariables = 12,
    CallExtension = 13,
    LeaveRoom = 14,
    SubscribeRoomGroup = 15,
    UnsubscribeRoomGroup = 16,
    SpectatorToPlayer = 17,
    PingPong = 29,
    InitBuddyList = 200,
    AddBuddy = 201,
    RemoveBuddy = 203,
    SetBuddyVariables = 204,
    GoOnline = 205,
    UserEnterRoom = 1000,
    UserLost = 1002,
    RoomLost = 1003,
    UserExitRoom = 1004,
    ClientDisconnection = 1005,
};

enum class MessageKind : quint8 { Public = 0, Private = 1, Moderator = 2, Admin = 3 };
// A disconnection message without a reason reads as zero, and so as Idle.
enum class DisconnectionCode : quint8 { Idle = 0, Kick = 1, Ban = 2 };
enum class BuddyState : quint8 { Online = 0, Offline = 1, LeftTheServer = 2 };

/// The room of an extension call that is meant for the zone.
inline constexpr int noRoom = -1;

namespace FrameFlag {
// The decoder refuses a frame that lacks this bit or has one outside these three.
inline constexpr quint8 binary = 0x80;
inline constexpr quint8 compressed = 0x20;
// The size field then takes four bytes instead of two.
inline constexpr quint8 bigSize = 0x08;
}  // namespace FrameFlag

namespace Key {

// The envelope.
inline constexpr char controller[] = "c";
inline constexpr char action[] = "a";
inline constexpr char parameters[] = "p";

// Any refusal.
inline constexpr char errorCode[] = "ec";
inline constexpr char errorParameters[] = "ep";

// Handshake and login.
inline constexpr char apiVersion[] = "api";
inline constexpr char clientType[] = "cl";
inline constexpr char sessionToken[] = "tk";
// When the handshake's answer leaves this out, the client uses its own default of 1024 bytes.
inline constexpr char compressionThreshold[] = "ct";
inline constexpr char maxMessageSize[] = "ms";
inline constexpr char zone[] = "zn";
inline constexpr char userName[] = "un";
inline constexpr char password[] = "pw";
inline constexpr char userId[] = "id";
inline constexpr char privilege[] = "pi";
inline constexpr char roomList[] = "rl";
inline constexpr char disconnectionReason[] = "dr";

// Extensions.
inline constexpr char command[] = "c";

// Rooms, groups and users.
inline constexpr char room[] = "r";
inline constexpr char user[] = "u";
inline constexpr char userList[] = "ul";
// Spelled like the envelope's parameters, so one object cannot hold both.
inline constexpr char playerId[] = "p";
inline constexpr char group[] = "g";
inline constexpr char variableList[] = "vl";

// Chat.
inline constexpr char messageKind[] = "t";
inline constexpr char messageText[] = "m";
inline constexpr char senderData[] = "sd";

// Buddies.
inline constexpr char buddyList[] = "bl";
inline constexpr char buddyName[] = "bn";
inline constexpr char buddyVariables[] = "bv";
inline constexpr char buddyState[] = "o";

}  // namespace Key
}  // namespace tessel::sfs
