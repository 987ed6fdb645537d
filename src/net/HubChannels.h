/*
 * Lists the typed channels through which client events, server commands, sent requests and derived
 * notices reach the rest of the program. Each member is a CmdAttribute whose template argument is
 * the payload type, so the type of what travels is fixed at compile time. Registration code, such
 * as the CommandFamily objects in CoreCommands.cpp, ties an event or command name to a member;
 * executing that member hands a payload on. The payload types are only forward declared, so code
 * that builds or reads a payload must include the header that defines it.
 */
#pragma once

#include "app/channels/CmdAttribute.h"

namespace tessel {

// Declared only, so that a change to one message rebuilds just the code that reads it.
class AcceptChallengeRequest;
// HubChannels holds CmdAttribute<T> by value while T is still incomplete here. The class
// definition of CmdAttribute therefore must not need the size or the members of T; a T stored in
// it by value would stop this header from compiling wherever T is not yet defined.
class AccountLinkingResponse;
class AccountViewModel;
class AddSlackViewModel;
class AddictionCounterRequest;
class AddictionCounterResponse;
class AdminMessageViewModel;
class BaseOfAvailableMovesViewModel;
class BaseOfDealCardsViewModel;
class BaseOfFinishGameViewModel;
class BaseOfFinishRoundViewModel;
class BaseOfInformerResponse;
class BaseOfPlayCardViewModel;
class BaseOfRewardResponse;
class BaseOfSyncGameStateViewModel;
class BlockUnblockUserRequest;
class BreakPotViewModel;
class BuddyAddRemoveViewModel;
class BuddyMessageRequest;
class BuddyMessageViewModel;
class BuddyOnlineStateChangeViewModel;
class BuddyRequestViewModel;
class BuddyVariablesUpdateViewModel;
class ClaimRewardResultResponse;
class ClearNewBuddyRequest;
class ClearProfileViewRequest;
class ConnectionLostViewModel;
class ConnectionViewModel;
class CreateRoomErrorViewModel;
class CreateTeamAidViewModel;
class CreateTeamViewModel;
class CustomLeaveRoomFailedViewModel;
class DeleteKnockoutRequest;
class DiscoveryMatchViewModel;
class EditTeamViewModel;
class FailGameRequestResponse;
class FootballBetsConfigViewModel;
class FootballBetsResponseViewModel;
class GameSettingsViewModel;
class GenericRedeemCodeResponse;
class GetAvatarListResponse;
class GetInviteCodeDeviceConfigResponse;
class GetInviteLinkResponse;
class GetProfileComparisonResponse;
class GetProfileViewersViewModel;
class GetTeamPeopleViewModel;
class GetTeamsViewModel;
class GetZiraradoLinkResponse;
class HorseRaceBetsOpenedViewModel;
class HorseRaceMakeBetViewModel;
class HorseRaceStartingViewModel;
class HorseRaceSyncViewModel;
class InfoNotificationViewModel;
class InviteToTeamRequest;
class InviteToTeamViewModel;
class JoinKnockoutQueueResponse;
class JoinTeamRequest;
class JoinTeamViewModel;
class KickFromTeamViewModel;
class KnockoutMatchedResponse;
class LeaveKnockoutQueueResponse;
class LeaveTeamViewModel;
class LoginViewModel;
class LuckyChestResponse;
class MaintenanceViewModel;
class MessageReportRequest;
class ModeratorMessageViewModel;
class NewsFeedViewModel;
class PaymentVerifyResponseView;
class PermissionGrantedViewModel;
class PingPongViewModel;
class PrepareGameRoomViewModel;
class ProductExchangeRequest;
class ProductExchangeResponse;
class ProfileViewedViewModel;
class PublicChatViewModel;
class QuickPlayRequest;
class ReadBuddyMessagesRequest;
class ReadNewsFeedsRequest;
class ReceiveChallengeViewModel;
class RecentPlayedViewModel;
class RejectChallengeRequest;
class RejectTeamInviteRequest;
class RoomChangeViewModel;
class RoomGroupSubscriptionViewModel;
class RoomVariableUpdateViewModel;
class RunFortuneWheelResponse;
class RunFortuneWheelResponseIAP;
// Payload of five channels: the two room group errors, OnLoginError, OnJoinRoomError and
// OnBuddyError. It also serves as a mere log text when a LOGIN event turns out not to be a
// success; that one is never handed to a channel.
class SFSError;
class ScratchAndWinConfigViewModel;
class ScratchAndWinResponseViewModel;
class SendChallengeRequest;
class SendEmojiResponse;
class SendGiftViewModel;
class SendTeamAidViewModel;
// Shared by channels whose subscribers need little more than the fact that the message came: the
// seven in bareCommands, and also OnLogout, OnBuddyListInit and OnAddNotification. If one of these
// messages gains data to read, its channel needs a payload type of its own.
class ServerResponse;
class SetAdjustAttributeResponse;
class SetAvatarRequest;
class SetBuddyRequestResultRequest;
class SetChallengeablePeopleViewModel;
class SetContactConfigsViewModel;
class SetDiscoverDisplayListViewModel;
class SetInvitationResponse;
class SetInvitedFriendRewardViewModel;
class SetLeaderBoardViewModel;
class SetMessagesViewModel;
class SetNotificationsViewModel;
class SetOnlinePeopleViewModel;
class SetTeamBattleBoardViewModel;
class SetTeamChatViewModel;
class SetTeamRequest;
class SetTeamRequestViewModel;
class SetTeamRoleViewModel;
class SetUserProfileViewModel;
class SitBackViewModel;
class SlackInGameViewModel;
class SlotMachineConfigViewModel;
class SlotMachineResponseViewModel;
class SpectatorToPlayerViewModel;
class StartGameViewModel;
class StartNewRoundViewModel;
class StartingGameViewModel;
class TeamAidViewModel;
class TeamChatViewModel;
class TeamChestClaimResponse;
class TeamChestProgressResultModel;
class TeamConfigViewModel;
class TeamJoinRequestedPerson;
class TeamMessageSeenRequest;
class TurnStartViewModel;
class UpFromSitViewModel;
class UpdateTeamInviteNotificationRequest;
class UserEnterExitRoomViewModel;
class UserVariableUpdateViewModel;
class VideoSeriesResponse;
class WhoViewsSeenRequest;

namespace batak {
// The namespace is part of the type. A class declared in the wrong one is a new type without a
// definition: this header still compiles, and the error shows up only where code tries to use the
// payload.
class DigInCardsViewModel;
class FirstSpadeViewModel;
class OpenHandViewModel;
class PairHandViewModel;
class SelectBidBlindNilViewModel;
class SelectBidViewModel;
class SelectTrumpSuitViewModel;
class SwapCardsViewModel;
class TurnFinishViewModel;
}  // namespace batak

namespace okey {
class AddCardViewModel;
class CollectOpenedCardViewModel;
class GiveBackCardViewModel;
class GoPairViewModel;
// A different type from batak::OpenHandViewModel, which is why both are written with their
// namespace below. They travel on separate channels, too: OnOpenHand for "openhand" and
// OnOpenHandOkey for "openhandokey".
class OpenHandViewModel;
class PlayerTookCardViewModel;
class ShowIndicatorViewModel;
class StackJoinedToDeckViewModel;
class TakeCardFromDeckViewModel;
class TakeCardFromPlayerViewModel;
class TryFinishGameFailedViewModel;
}  // namespace okey

namespace pisti {
class BluffCallViewModel;
class CollectCardsViewModel;
}  // namespace pisti

/// Every channel of the SFSObserver.
struct HubChannels {
    // The client's own events.
    CmdAttribute<CreateRoomErrorViewModel> OnCreateRoomError;
    // Delivered through DeliverAndLogError, as is the unsubscribe error below: the channel is
    // found by the event's type, and the error is logged after the subscribers have run. The other
    // SFSError channels have no such handler in errorEvents.
    CmdAttribute<SFSError> OnRoomGroupSubscribeError;
    CmdAttribute<SFSError> OnRoomGroupUnsubscribeError;
    // Executed for an unsuccessful login as well, so a subscriber has to ask Success() before it
    // relies on the session. Code that cares about success alone belongs on OnLoginSucces, which
    // runs straight after this one.
    CmdAttribute<LoginViewModel> OnLogin;
    // When subscribers run, the lost client has already been stripped of its listeners. Whoever
    // wants to hear from that same client again must add listeners anew.
    CmdAttribute<ConnectionLostViewModel> OnConnectionLost;
    CmdAttribute<ConnectionViewModel> OnConnection;
    // Covers the LOGIN_ERROR event. A LOGIN event whose Success() is false arrives on OnLogin
    // instead, so code that reports failed logins has to listen to both.
    CmdAttribute<SFSError> OnLoginError;
    CmdAttribute<AdminMessageViewModel> OnAdminMessage;
    CmdAttribute<ModeratorMessageViewModel> OnModaratorMessage;
    CmdAttribute<PingPongViewModel> OnPingPong;
    CmdAttribute<SpectatorToPlayerViewModel> OnSpectatorToPlayer;
    // ROOM_JOIN, ROOM_ADD and ROOM_REMOVE share one payload type. The compiler therefore does not
    // notice a handler bound to the wrong one of the three; the channel alone tells what happened
    // to the room.
    CmdAttribute<RoomChangeViewModel> OnJoinRoom;
    CmdAttribute<RoomChangeViewModel> OnRoomAdd;
    CmdAttribute<RoomChangeViewModel> OnRoomRemove;
    CmdAttribute<RoomVariableUpdateViewModel> OnRoomVariablesUpdate;
    // Has the same payload type as OnPublicMessage, so swapping the two compiles without
    // complaint.
    CmdAttribute<PublicChatViewModel> OnPrivateMessage;
    CmdAttribute<PublicChatViewModel> OnPublicMessage;
    // Variables of users, rooms and buddies change through three separate events with three
    // payload types. A subscriber here hears nothing of OnRoomVariablesUpdate or
    // OnBuddyVariablesUpdate.
    CmdAttribute<UserVariableUpdateViewModel> OnUserVariablesUpdate;
    // Subscribing and unsubscribing share a payload type, but their failures do not come here:
    // those arrive as SFSError on OnRoomGroupSubscribeError and OnRoomGroupUnsubscribeError.
    CmdAttribute<RoomGroupSubscriptionViewModel> OnRoomGroupSubscribe;
    CmdAttribute<RoomGroupSubscriptionViewModel> OnRoomGroupUnsubscribe;
    CmdAttribute<ServerResponse> OnLogout;
    CmdAttribute<SFSError> OnJoinRoomError;
    // Concerns other users who come into a room that this client has joined. The client's own
    // entry is ROOM_JOIN, on OnJoinRoom, so a list of the people present needs both channels.
    CmdAttribute<UserEnterExitRoomViewModel> OnUserEnterRoom;
    CmdAttribute<UserEnterExitRoomViewModel> OnUserExitRoom;
    CmdAttribute<SFSError> OnBuddyError;
    // In SmartFox the buddy list has to be initialised before other buddy requests work, so code
    // that sends those at start-up should wait for this channel.
    CmdAttribute<ServerResponse> OnBuddyListInit;
    CmdAttribute<BuddyVariablesUpdateViewModel> OnBuddyVariablesUpdate;
    CmdAttribute<BuddyAddRemoveViewModel> OnBuddyRemove;
    CmdAttribute<BuddyAddRemoveViewModel> OnBuddyAdd;
    CmdAttribute<BuddyOnlineStateChangeViewModel> OnBuddyOnlineStateChanged;

    // The server's commands.
    CmdAttribute<GetProfileComparisonResponse> OnProfileComparison;          // "profile_comparison"
    CmdAttribute<SetUserProfileViewModel> OnSetUserProfile;                  // "setuserprofile"
    CmdAttribute<SetLeaderBoardViewModel> OnSetLeaderBoard;                  // "setleaderboard"
    CmdAttribute<SetOnlinePeopleViewModel> OnSetOnlinePeople;                // "setonlinepeople"
    CmdAttribute<SetChallengeablePeopleViewModel> OnSetChallengeablePeople;  // "setchallengeablepeople"
    CmdAttribute<ReceiveChallengeViewModel> OnReceiveChallenge;              // "receivechallenge"
    CmdAttribute<PermissionGrantedViewModel> OnPermissionGranted;            // "permissiongranted"
    CmdAttribute<DiscoveryMatchViewModel> OnDiscoveryMatch;                  // "discoverymatch"
    // The payload's name follows neither the channel nor the command: "setuserlist" brings a
    // SetDiscoverDisplayListViewModel.
    CmdAttribute<SetDiscoverDisplayListViewModel> OnSetUserList;             // "setuserlist"
    CmdAttribute<SetInvitationResponse> OnSetInvitation;                     // "setinvitation"
    CmdAttribute<SetInvitedFriendRewardViewModel> OnSetInvitedFriendReward;  // "setinvitedfriendreward"
    CmdAttribute<SetAdjustAttributeResponse> OnSetAdjustAttribute;           // "set_adjust_attribute"
    // Payload and channel are named differently here and on the request side: "setbonus" brings an
    // AddictionCounterResponse, and "getbonus" echoes an AddictionCounterRequest on
    // OnGetBonusRequest. A search for either word alone finds half of the picture.
    CmdAttribute<AddictionCounterResponse> OnSetBonus;                       // "setbonus"
    CmdAttribute<SetContactConfigsViewModel> OnSetContactTypes;              // "setcontacttypes"
    CmdAttribute<PrepareGameRoomViewModel> OnPrepareGameRoom;                // "preparegameroom"
    CmdAttribute<SlackInGameViewModel> OnSlackInGame;                        // "timesoveringameroom"
    // Easily confused with OnStartNewGame, since the names cross over. "startgame" brings a
    // StartingGameViewModel to this channel, while "startingnewgame" brings a StartGameViewModel
    // to OnStartNewGame. Go by the command string when choosing between them.
    CmdAttribute<StartingGameViewModel> OnStartingGame;                      // "startgame"
    CmdAttribute<batak::PairHandViewModel> OnPairHand;                       // "openpairhand"
    CmdAttribute<GetProfileViewersViewModel> OnGetProfileViewers;            // "getuserprofileviewers"
    CmdAttribute<ServerResponse> OnGameAlreadyStarted;                       // "gamealreadystarted"
    // Command strings mix two styles, as in "gamealreadystarted" above and "creatorLeavedRoom"
    // here. QString compares with case by default, so a spelling must be kept exactly as it is
    // sent.
    CmdAttribute<ServerResponse> OnCreatorLeavedRoom;                        // "creatorLeavedRoom"
    CmdAttribute<ServerResponse> OnPlayerNotFoundInRoom;                     // "playerNotFoundInRoom"
    CmdAttribute<ServerResponse> OnNotEnoughCoin;                            // "notEnoughCoin"
    CmdAttribute<ServerResponse> OnGameRoomClosed;                           // "gameroomclosed"
    CmdAttribute<MaintenanceViewModel> OnMaintenanceMode;                    // "maintenancemode"
    CmdAttribute<AccountViewModel> OnSetAccount;                             // "setaccountdata"
    CmdAttribute<GameSettingsViewModel> OnSetGameSettings;                   // "setgamesettings"
    // Belongs to the same bareCommands family as the run from OnGameAlreadyStarted to
    // OnGameRoomClosed, though it stands apart from them here, as does OnKickUserFromGameRoom.
    CmdAttribute<ServerResponse> OnSetResultPushRegistration;                // "setresultpushregistration"
    CmdAttribute<SetMessagesViewModel> OnSetBuddyMessages;                   // "setmessages"
    // The string "buddymessage" stands for two channels. What comes from the server lands here as
    // a BuddyMessageViewModel; a message sent from this client is echoed on OnBuddyMessageSend as
    // a BuddyMessageRequest. A chat view that shows both sides needs both.
    CmdAttribute<BuddyMessageViewModel> OnBuddyMessage;                      // "buddymessage"
    CmdAttribute<PaymentVerifyResponseView> OnSetPaymentResult;              // "setpurchaseresult"
    CmdAttribute<NewsFeedViewModel> OnAddNewsFeed;                           // "addnewsfeed"
    CmdAttribute<SetNotificationsViewModel> OnSetNotifications;              // "setnotifications"
    CmdAttribute<ServerResponse> OnAddNotification;                          // "addnotification"
    CmdAttribute<LeaveKnockoutQueueResponse> OnLeaveKnockoutQueue;           // "leave_knockout_queue"
    CmdAttribute<JoinKnockoutQueueResponse> OnJoinKnockoutQueue;             // "join_knockout_queue"
    CmdAttribute<KnockoutMatchedResponse> OnKnockoutMatched;                 // "knockout_matched"
    CmdAttribute<CustomLeaveRoomFailedViewModel> OnLeaveRoomFailed;          // "leave_room_failed"
    CmdAttribute<RunFortuneWheelResponse> OnRunFortuneWheel;                 // "run_fortune_wheel"
    // The two wheel commands have separate channels and unrelated declarations, so a handler for
    // OnRunFortuneWheel receives nothing from "run_fortune_wheel_iap".
    CmdAttribute<RunFortuneWheelResponseIAP> OnRunSpecialFortuneWheel;       // "run_fortune_wheel_iap"
    CmdAttribute<GenericRedeemCodeResponse> OnGenericRedeemCode;             // "generic_redeem_code"
    CmdAttribute<BaseOfRewardResponse> OnAddNewReward;                       // "add_reward_claim"
    CmdAttribute<ClaimRewardResultResponse> OnClaimRewardResult;             // "claim_reward_result"
    CmdAttribute<GetInviteCodeDeviceConfigResponse> OnGetInviteCodeConfg;    // "get_invite_code_device_config"
    CmdAttribute<ServerResponse> OnKickUserFromGameRoom;                     // "kickuserfromgameroom"
    CmdAttribute<batak::OpenHandViewModel> OnOpenHand;                       // "openhand"
    CmdAttribute<batak::SelectTrumpSuitViewModel> OnSelectTrumpSuit;         // "selecttrumpsuit"
    // The payload is declared outside the game namespaces, unlike that of OnTurnFinish below. A
    // subscriber thus gets a BaseOfFinishRoundViewModel by static type, and anything particular to
    // one game is not visible through it.
    CmdAttribute<BaseOfFinishRoundViewModel> OnFinishRound;                  // "finishround"
    CmdAttribute<batak::TurnFinishViewModel> OnTurnFinish;                   // "turnfinish"
    CmdAttribute<batak::SelectBidViewModel> OnSelectBid;                     // "selectbid"
    // A blind nil has its own command and payload type and does not come through OnSelectBid.
    CmdAttribute<batak::SelectBidBlindNilViewModel> OnSelectBidBlindNill;    // "bidblindnil"
    CmdAttribute<SendGiftViewModel> OnSendGift;                              // "sendgift"
    CmdAttribute<BaseOfAvailableMovesViewModel> OnAvailableMoves;            // "availablemoves"
    CmdAttribute<batak::FirstSpadeViewModel> OnFirstSpade;                   // "firstspade"
    // Counterpart of the crossed names at OnStartingGame: this is "startingnewgame", not
    // "startgame". The new round below follows the same pattern with "startingnewround".
    CmdAttribute<StartGameViewModel> OnStartNewGame;                         // "startingnewgame"
    CmdAttribute<BaseOfFinishGameViewModel> OnFinishGame;                    // "finishgame"
    CmdAttribute<StartNewRoundViewModel> OnStartNewRound;                    // "startingnewround"
    CmdAttribute<UpFromSitViewModel> OnUpFromSit;                            // "up_from_sit"
    CmdAttribute<SitBackViewModel> OnSitBack;                                // "sit_back"
    CmdAttribute<SendEmojiResponse> OnSendEmoji;                             // "send_emoji"
    CmdAttribute<batak::DigInCardsViewModel> OnDigInCards;                   // "dig_in_cards"
    CmdAttribute<batak::SwapCardsViewModel> OnSwapCards;                     // "swap_cards"
    CmdAttribute<AddSlackViewModel> OnAddSlack;                              // "add_slack"
    CmdAttribute<SlotMachineConfigViewModel> OnSlotMachineConfig;            // "get_slot_machine_config"
    CmdAttribute<SlotMachineResponseViewModel> OnRunSlotMachine;             // "run_slot_machine"
    CmdAttribute<BaseOfInformerResponse> OnInformerResponse;                 // "ir"
    CmdAttribute<TurnStartViewModel> OnTurnStart;                            // "turnstart"
    CmdAttribute<pisti::CollectCardsViewModel> OnCollectCards;               // "cardcollected"
    CmdAttribute<pisti::BluffCallViewModel> OnBluffCall;                     // "bluffcall"
    // This channel and the two after it take payloads declared outside batak, okey and pisti, so
    // the channels themselves are not tied to one game.
    CmdAttribute<BaseOfSyncGameStateViewModel> OnSyncGameState;              // "syncgamestate"
    CmdAttribute<BaseOfDealCardsViewModel> OnDealCards;                      // "dealcards"
    CmdAttribute<BaseOfPlayCardViewModel> OnPlayCard;                        // "playcard"
    CmdAttribute<BreakPotViewModel> OnBreakPot;                              // "break_pot"
    CmdAttribute<ScratchAndWinConfigViewModel> OnScratchAndWinConfig;        // "get_scratch_n_win_config"
    CmdAttribute<ScratchAndWinResponseViewModel> OnRunScratchAndWin;         // "run_scratch_n_win"
    CmdAttribute<FootballBetsConfigViewModel> OnFootballBetsConfig;          // "get_football_matches"
    CmdAttribute<FootballBetsResponseViewModel> OnRunFootballBet;            // "make_football_bet"
    CmdAttribute<HorseRaceStartingViewModel> OnHorseRaceStarting;            // "raceStarting"
    CmdAttribute<HorseRaceBetsOpenedViewModel> OnHorseRaceBetsOpened;        // "betsOpened"
    CmdAttribute<HorseRaceMakeBetViewModel> OnHorseRaceMakeBet;              // "makeBet"
    CmdAttribute<HorseRaceSyncViewModel> OnHorseRaceSync;                    // "syncHorseRace"
    CmdAttribute<GetAvatarListResponse> OnGetAvatarList;                     // "get_avatar_list"
    CmdAttribute<GetInviteLinkResponse> OnGetInviteLink;                     // "get_invite_link"
    CmdAttribute<ProductExchangeResponse> OnProductExchange;                 // "exchange_product"
    CmdAttribute<okey::AddCardViewModel> OnAddCard;                          // "addcard"
    CmdAttribute<okey::CollectOpenedCardViewModel> OnCollectOpenedCards;     // "collectopenedcards"
    CmdAttribute<okey::GiveBackCardViewModel> OnGiveBackCard;                // "givebackcard"
    CmdAttribute<okey::GoPairViewModel> OnGoPair;                            // "gopair"
    // Carries the game in its name because OnOpenHand is already taken by the batak message; two
    // members of one struct cannot share a name.
    CmdAttribute<okey::OpenHandViewModel> OnOpenHandOkey;                    // "openhandokey"
    CmdAttribute<okey::PlayerTookCardViewModel> OnPlayerTookCard;            // "playertookcard"
    CmdAttribute<okey::ShowIndicatorViewModel> OnShowIndicator;              // "showindicator"
    CmdAttribute<okey::StackJoinedToDeckViewModel> OnStackJoinedToDeck;      // "stackjoinedtodeck"
    CmdAttribute<okey::TakeCardFromDeckViewModel> OnTakeCardFromDeck;        // "takecardfromdeck"
    CmdAttribute<okey::TakeCardFromPlayerViewModel> OnTakeCardFromPlayer;    // "takecardfromplayer"
    CmdAttribute<okey::TryFinishGameFailedViewModel> OnTryFinishGameFailed;  // "tryfinishgamefailed"
    CmdAttribute<FailGameRequestResponse> OnFailGameRequestResponse;         // "failgamerequest"
    CmdAttribute<AccountLinkingResponse> OnAccountLinkResponse;              // "link_account_response"
    CmdAttribute<RecentPlayedViewModel> OnSetRecentPlayed;                   // "set_recent_played"
    CmdAttribute<VideoSeriesResponse> OnClaimVideoSeries;                    // "crvs"
    // Requests under ServerZoneCmds::CLAIM_LUCKY_CHEST are throttled in
    // EngineSmartFoxManager::Send to one in 10,000 ms. If one passes at 0 ms, another at 4,000 ms
    // makes Send return false and is not sent; from 10,000 ms on the next may pass. A caller that
    // waits on this channel should check that result first.
    CmdAttribute<LuckyChestResponse> OnClaimLuckyChest;                      // "lucky_chest"
    CmdAttribute<TeamConfigViewModel> OnTeamConfigReceived;                  // "stcr"
    // Three commands differ by a letter at the end: "stlr" here, "stl" on OnLeaveFromTeam and
    // "stlc" on OnTeamChat. Compare the whole string when tracing a message.
    CmdAttribute<GetTeamsViewModel> OnGetTeams;                              // "stlr"
    CmdAttribute<GetTeamPeopleViewModel> OnTeamMembersFetched;               // "sti"
    CmdAttribute<EditTeamViewModel> OnEditTeam;                              // "ste"
    CmdAttribute<SetTeamRoleViewModel> OnTeamRole;                           // "stsr"
    CmdAttribute<CreateTeamViewModel> OnCreateTeam;                          // "stc"
    // Three channels with similar names deal with team requests. This one takes "stjr" from the
    // server, OnStandaloneJoinRequest takes "tjrr" with a TeamJoinRequestedPerson, and
    // OnSetTeamRequest echoes the outgoing "ctjr".
    CmdAttribute<SetTeamRequestViewModel> OnSetTeam;                         // "stjr"
    CmdAttribute<KickFromTeamViewModel> OnKickFromTeam;                      // "stk"
    // Not the same as OnStandaloneTeamChat: "stlc" brings a SetTeamChatViewModel here, while "ctm"
    // brings a TeamChatViewModel there. A chat view fed by one of them does not see the other.
    CmdAttribute<SetTeamChatViewModel> OnTeamChat;                           // "stlc"
    CmdAttribute<SendTeamAidViewModel> OnSendTeamAid;                        // "stsa"
    // Team aid is spread over three commands, each with its own payload type: "stsa" on
    // OnSendTeamAid, "stca" here and "sta" on OnStandaloneTeamAid.
    CmdAttribute<CreateTeamAidViewModel> OnCreateTeamAid;                    // "stca"
    CmdAttribute<JoinTeamViewModel> OnJoinTeam;                              // "stj"
    CmdAttribute<LeaveTeamViewModel> OnLeaveFromTeam;                        // "stl"
    CmdAttribute<TeamChatViewModel> OnStandaloneTeamChat;                    // "ctm"
    CmdAttribute<TeamAidViewModel> OnStandaloneTeamAid;                      // "sta"
    CmdAttribute<TeamJoinRequestedPerson> OnStandaloneJoinRequest;           // "tjrr"
    CmdAttribute<SetTeamBattleBoardViewModel> OnSetTeamBattle;               // "tbbr"
    CmdAttribute<TeamChestClaimResponse> OnTeamChestClaim;                   // "tccr"
    CmdAttribute<TeamChestProgressResultModel> OnTeamChestProgress;          // "tcpr"
    CmdAttribute<GetZiraradoLinkResponse> OnZiraradoLink;                    // "ssl"
    // The server's side of an invitation. The echoes have near-identical strings: "tir" on
    // OnInviteToTeamRequest and "tirj" on OnRejectTeamInviteRequest.
    CmdAttribute<InviteToTeamViewModel> OnInviteToTeam;                      // "tirr"

    // Echoes: a copy of the request, right after it went out.
    CmdAttribute<TeamMessageSeenRequest> OnTeamMessageSeen;              // "tms"
    CmdAttribute<SetTeamRequest> OnSetTeamRequest;                       // "ctjr"
    // This and the two channels below report what the local user did with a challenge. One that
    // comes in from the server is announced on OnReceiveChallenge.
    CmdAttribute<SendChallengeRequest> OnChallengeSend;                  // "sendchallenge"
    CmdAttribute<AcceptChallengeRequest> OnAcceptChallenge;              // "acceptchallenge"
    CmdAttribute<RejectChallengeRequest> OnRejectChallenge;              // "rejectchallenge"
    CmdAttribute<WhoViewsSeenRequest> OnWhoviewSeen;                     // "clearnotifications"
    CmdAttribute<SetBuddyRequestResultRequest> OnSetBuddyRequestResult;  // "setnotificationresult"
    CmdAttribute<ClearProfileViewRequest> OnClearProfileView;            // "clearprofileviewnotifications"
    CmdAttribute<ReadNewsFeedsRequest> OnReadNewsFeed;                   // "readnewsfeed"
    CmdAttribute<BlockUnblockUserRequest> OnBlockUnblockUser;            // "blockuser"
    CmdAttribute<ReadBuddyMessagesRequest> OnReadBuddyMessages;          // "read_messages"
    CmdAttribute<ClearNewBuddyRequest> OnClearNewBuddies;                // "clear_new_buddies"
    // Shares its command string with OnBuddyMessage, so the string alone does not identify a
    // channel; the direction of the message has to be known as well.
    CmdAttribute<BuddyMessageRequest> OnBuddyMessageSend;                // "buddymessage"
    CmdAttribute<SetAvatarRequest> OnUpdateAvatar;                       // "update_avatar"
    CmdAttribute<QuickPlayRequest> OnSendQuickPlay;                      // "quickplay"
    // Tells that the request was sent, not that the exchange succeeded. The server's answer uses
    // the same string, "exchange_product", and arrives on OnProductExchange.
    CmdAttribute<ProductExchangeRequest> OnProductExchangeSend;          // "exchange_product"
    CmdAttribute<DeleteKnockoutRequest> OnSendDeleteKnockout;            // "delete_knockout"
    CmdAttribute<AddictionCounterRequest> OnGetBonusRequest;             // "getbonus"
    CmdAttribute<MessageReportRequest> OnMessageReport;                  // "mr"
    CmdAttribute<RejectTeamInviteRequest> OnRejectTeamInviteRequest;     // "tirj"
    // Echo of "ctj", which says nothing yet about membership; the server's message is "stj" on
    // OnJoinTeam.
    CmdAttribute<JoinTeamRequest> OnJoinTeamRequest;                     // "ctj"
    CmdAttribute<InviteToTeamRequest> OnInviteToTeamRequest;             // "tir"
    CmdAttribute<UpdateTeamInviteNotificationRequest> OnUpdateTeamInviteNotification;  // "utif"

    // Raised by other messages, under no command of their own.
    CmdAttribute<ProfileViewedViewModel> OnAddProfileView;
    CmdAttribute<BuddyRequestViewModel> OnAddFriendNotification;
    CmdAttribute<InfoNotificationViewModel> OnAddInfoNotification;
    // Executed by the LOGIN handler in CoreCommands.cpp with the very same LoginViewModel that
    // OnLogin has just received. Anything an OnLogin subscriber sets up is therefore in place
    // before subscribers here run.
    CmdAttribute<LoginViewModel> OnLoginSucces;
    // Has the payload type of OnBuddyMessageSend, so nothing in the payload's type tells the two
    // apart; the choice of channel carries that meaning.
    CmdAttribute<BuddyMessageRequest> OnFirstBuddyMessageSend;
};

}  // namespace tessel
