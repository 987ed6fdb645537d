/*
 * Turns one JSON object into one action of the app. The three Execute overloads meet in the one
 * that takes a QJsonObject, which calls Run under Log::Guard. Run takes the first branch that
 * fits: a refusal at a table, a web page, the Facebook page, an invitation, a buddy message, and
 * last a room to join or a screen from OpenScreen. The refusal has to come first, before a later
 * branch can lead the player away. RedirectApp stands outside that guard, so its error reaches the
 * caller.
 */
#include "net/actions/SFSActions.h"

#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/JsonUtils.h"
#include "net/EngineSmartFoxManager.h"
#include "net/actions/ScreenActions.h"
#include "net/facebook/FacebookAuthenticator.h"
#include "platform/system/Json.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/rooms/RoomRequests.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "ui/navigation/MenuManager.h"
#include "ui/utils/UserUtils.h"

namespace tessel::SFSActions {
namespace {

using JsonUtils::TryToGetOrDefault;

// Run refuses these while a room is joined. Seven of them are names in the table behind
// OpenScreen, and join_room is handled in Run itself, so a new action that leaves the table has to
// be listed here as well as there.
const QStringList refusedAtTable{"knockout",      "mini_games", "slot_machine", "scratch_and_win",
                                 "football_bets", "horse_race", "join_room",    "room_selection"};

const AccountViewModel& Account() {
    return *Require(GameManager::Account(), "The account");
}

const ClientAppConfigsViewModel& AppConfigs() {
    return Require(GameManager::OnlineGameSettings(), "The server's configuration")->AppConfigs();
}

/// The address of an action that opens a web page.
std::optional<QString> PageOf(const QString& evt, const QJsonObject& root) {
    if (evt == "open_url") return TryToGetOrDefault<QString>(root, "url");
    if (evt == "open_market") return GameConfigs::Instance().AppUrl();
    if (evt == "open_twitter") return AppConfigs().TwitterPageURL();
    if (evt == "open_instagram") return AppConfigs().InstagramPageUrl();
    return std::nullopt;
}

// Ids are compared as text, so a key that is missing counts as someone else.
bool IsMe(const QJsonObject& root, const QString& key) {
    return TryToGetOrDefault<QString>(root, key) == Account().DbIdAsString();
}

// Here "user_name" carries a database id, not a display name. Room 0 stands for a missing id. Both
// refusals return false, which Execute passes on as not handled.
bool JoinRoom(const QJsonObject& root) {
    const int roomId = TryToGetOrDefault(root, "room_id", 0);
    if (roomId == 0 || !IsMe(root, "user_name")) return false;
    JoinFriendGameRequest(roomId).Send();
    return true;
}

void OfferToLinkAccount() {
    InfoBoxArgs box =
        InfoBoxArgs::FromKeys("INVITE_FRIENDS.LINK_ACCOUNT_TO_ACCEPT_TITLE", "INVITE_FRIENDS.LINK_ACCOUNT_TO_ACCEPT");
    box.SetOkBtnTextLanguageKey("ACCOUNT_LINKING.LINK_POPUP_BTN");
    box.OkBtnClickAction = OpenAccountLinking;
    box.IsCancelBtnEnable = true;
    MenuManager::ShowInfoBox(box);
}

void AcceptInvitation(const QJsonObject& root) {
    constexpr int toastSeconds = 10;
    const auto code = TryToGetOrDefault<QString>(root, "code");
    if (code.isEmpty()) return;
    const auto host = Account().GetBuddy(UserUtils::DatabaseId(JsonUtils::Convert<int>(code)));
    // Comes before the host is judged, so a player without a linked account gets the offer even
    // when the host cannot be joined.
    if (!Account().IsLinkedAnySocialPlatform()) return OfferToLinkAccount();
    // A null host is no buddy of this account and gets the same toast as a buddy who is not in a
    // game. Past this check the host can be dereferenced.
    if (!host || !host->IsInGame())
        return InGameNotification::AddWithLocalizationUnique("INVITE_FRIENDS.UNAVAILABLE_TO_JOIN", toastSeconds);
    JoinFriendGameRequest(host->GameRoomId()).Send();
}

void OpenBuddyMessage(const QJsonObject& root) {
    const int sender = TryToGetOrDefault(root, "sender", 0);
    // The sender must be a buddy and the receiver must be this player. Otherwise nothing opens,
    // though Run still reports the action as handled.
    if (Account().GetBuddy(sender) && IsMe(root, "receiver")) OpenMessagesOf(sender);
}

bool Run(const QJsonObject& root) {
    const auto evt = TryToGetOrDefault<QString>(root, "evt");
    if (refusedAtTable.contains(evt) && IsInGameTable()) {
        InGameNotification::AddWithLocalizationUnique("SFS_ACTION.IN_GAME");
    } else if (const std::optional<QString> page = PageOf(evt, root)) {
        NativeUtilsFactory::OpenUrl(*page);
    } else if (evt == "open_facebook") {
        FacebookAuthenticator::OpenFacebookPage(AppConfigs().FBAppPagePageId());
    } else if (evt == "invite_to_room") {
        AcceptInvitation(root);
    } else if (evt == "buddy_message") {
        OpenBuddyMessage(root);
    } else {
        return evt == "join_room" ? JoinRoom(root) : OpenScreen(evt, root);
    }
    return true;
}

}  // namespace

bool Execute(const QJsonObject& root) {
    // Starts as true because a throw inside Run leaves it unassigned.
    bool isHandled = true;
    Log::Guard([&] { isHandled = Run(root); });
    return isHandled;
}

void Execute(const QString& json) {
    Log::Guard([&] {
        const QJsonValue parsed = Json::Parse(json);
        // The conversion needs this outer guard, since the inner Execute guards no more than Run.
        // A null parse result is dropped without a log entry here.
        if (!parsed.isNull()) Execute(JsonUtils::Convert<QJsonObject>(parsed));
    });
}

void Execute(const sfs::SFSObject& sfsObj) {
    Execute(sfsObj.ToJsonObject());
}

bool IsInGameTable() {
    return EngineSmartFoxManager::LastJoinedRoom() != nullptr;
}

void RedirectApp(TESSEL_APP app) {
    const auto& pages = AppConfigs().AppUrls();
    const auto page = pages.find(int(app));
    if (page == pages.end()) throw Error(EnumName(app) + "  redirect url does not set on Config ");
    NativeUtilsFactory::OpenUrl(page->second);
}

}  // namespace tessel::SFSActions
