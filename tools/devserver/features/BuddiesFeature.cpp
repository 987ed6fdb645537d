/*
 * Keeps friend requests, gifts, profile views and shared games in maps and answers the client's
 * commands about them. A new request or view is pushed at once, and AddNotifications gathers from
 * the same maps what is still open. The hooks set in OnStarted add requests to the lobby's
 * profiles and collect who met at the tables. Gift states are derived from the buddy list and the
 * sent gifts, so UpdateGiftStates has to run after either changes.
 */
#include "devserver/DevServer.h"
#include "devserver/features/GoodsFeature.h"
#include "devserver/features/LobbyFeature.h"
#include "devserver/games/TablesFeature.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {

namespace {

constexpr int profileViewType = 1;
constexpr int friendRequestType = 2;
constexpr int sentRequestType = 3;
constexpr int sendChipReward = 15;
constexpr int giftAvailable = 0;
constexpr int giftSentLately = 2;
constexpr int viewersPerPage = 10;

/// Friend requests, gifts of chips, who looked at whom, and who played with whom.
class BuddiesFeature : public Feature {
public:
    explicit BuddiesFeature(DevServer& server) : Feature(server) {
        server.OnCommand("sendfriendrequest", this, &BuddiesFeature::Request);
        server.OnCommand("setnotificationresult", this, &BuddiesFeature::Answer);
        server.OnCommand("removefriend", this, &BuddiesFeature::Remove);
        server.OnCommand("sendchip", this, &BuddiesFeature::SendChip);
        server.OnCommand("get_recent_played", this, &BuddiesFeature::SendRecentPlayed);
        server.OnCommand("getuserprofile", this, &BuddiesFeature::NoteView);
        server.OnCommand("getuserprofileviewers", this, &BuddiesFeature::SendViewers);
        server.OnCommand("profile_comparison", this, &BuddiesFeature::Compare);
        server.OnCommand("clear_new_buddies",
                         [this](Account& sender, const SFSObject&) { newBuddies[sender.DbId()].clear(); });
        // Stamps the views as seen and keeps them, so they leave the unseen list but still appear
        // among the viewers. Removing them is left to clearprofileviewnotifications.
        server.OnCommand("clearnotifications", [this](Account& sender, const SFSObject&) {
            for (View& view : views[sender.DbId()]) view.seenDate = Clock::UtcMs();
        });
        server.OnCommand("clearprofileviewnotifications", this, &BuddiesFeature::ClearViews);
        // Registered with empty handlers, so these two commands are accepted and change nothing.
        server.OnCommand("update_fb_buddies", [](Account&, const SFSObject&) {});
        server.OnCommand("fb_friend_permission_granted", [](Account&, const SFSObject&) {});
    }

    void OnStarted() override {
        server.Get<LobbyFeature>().onProfile.push_back(
            [this](const Account& viewer, const Account& subject, SFSObject& profile) {
                AddRequests(viewer, subject, profile);
            });
        // A player who leaves before the end has still played with the others.
        TablesFeature& tables = server.Get<TablesFeature>();
        tables.onGameStarted.push_back(
            [this](Table& table, const std::vector<Standing>& seats) { Meet(table, seats); });
        tables.onGameFinished.push_back(
            [this](Table& table, const std::vector<Standing>& seats) { Meet(table, seats); });
    }

    void Meet(const Table& table, const std::vector<Standing>& seats) {
        for (const Standing& one : seats) {
            for (const Standing& other : seats) {
                // Seats without an account are skipped. Each pair is written in both directions,
                // so three accounts give six entries. The start and the end of a game both come
                // here, and the later call overwrites the date.
                if (one.account && other.account && one.account != other.account) {
                    met[one.account->DbId()][other.account->DbId()] = {Clock::UtcMs(), int(table.Setup().gameType)};
                }
            }
        }
    }

    void BeforeSignIn(Account& account) override { UpdateGiftStates(account); }

    void AddNotifications(Account& account, SFSObject& notifications) override {
        // Starts from the requests already in the notifications and appends to them, whereas the
        // two id lists below are put in whole.
        SFSArray list = notifications.Get<SFSArray>("friendRequestList");
        for (const auto& [id, request] : requests) {
            if (request.receiver == account.DbId()) list.Add(RequestEntry(id, request));
        }
        notifications.Put("friendRequestList", list);
        notifications.Put("newBuddyDbIds",
                          std::vector<int>(newBuddies[account.DbId()].begin(), newBuddies[account.DbId()].end()));
        std::vector<qint64> unseen;
        for (const View& view : views[account.DbId()]) {
            // 0 is the mark of a view not yet seen; NoteView sets it again on each visit.
            if (view.seenDate == 0) unseen.push_back(view.viewer);
        }
        notifications.Put("profileViewedDbIds", unseen);
    }

private:
    struct FriendRequest {
        int sender = 0;
        int receiver = 0;
        qint64 sentDate = 0;
    };
    struct View {
        int viewer = 0;
        qint64 viewDate = 0;
        qint64 seenDate = 0;
        int count = 0;
    };

    SFSObject RequestEntry(int id, const FriendRequest& request) {
        // The sender may be unknown to the server, and the entry then has an empty name and image.
        Account* sender = server.FindAccount(request.sender);
        return {{"id", id},
                {"type", friendRequestType},
                {"seenDate", qint64(0)},
                {"senderName", sender ? sender->DisplayName() : QString()},
                {"senderDbId", request.sender},
                {"result", 0},
                {"senderImage", sender ? sender->Variables().Get<QString>("profilePhoto") : QString()},
                {"sentDate", request.sentDate}};
    }

    void Request(Account& sender, const SFSObject& params) {
        Account* receiver = server.FindAccount(params.Require<int>("receiverDbId"));
        // Requests to an unknown player, to oneself or to a buddy are dropped without an answer.
        if (!receiver || receiver == &sender || sender.Buddies().contains(receiver->DbId())) return;
        const int id = ++lastRequestId;
        requests[id] = {sender.DbId(), receiver->DbId(), Clock::UtcMs()};
        receiver->Push("addnotification", RequestEntry(id, requests[id]));
        SFSObject echo = RequestEntry(id, requests[id]);
        // The sender gets the same entry under the other type but with the same id, so both sides
        // name the request alike.
        echo.Put("type", sentRequestType);
        sender.Push("addnotification", echo);
    }

    void Answer(Account& sender, const SFSObject& params) {
        const bool isAccepted = params.Get<int>("result") == 1;
        for (const int id : params.Get<std::vector<int>>("ids")) {
            const auto request = requests.find(id);
            // Only the receiver may answer; ids of other players' requests and of those already
            // answered are passed over.
            if (request == requests.end() || request->second.receiver != sender.DbId()) continue;
            Account* asker = server.FindAccount(request->second.sender);
            // Erased on a refusal too, and only after the asker has been read from it, since
            // erasing invalidates the iterator.
            requests.erase(request);
            if (!isAccepted || !asker) continue;
            newBuddies[sender.DbId()].insert(asker->DbId());
            newBuddies[asker->DbId()].insert(sender.DbId());
            sender.AddBuddy(*asker);
            // Comes after AddBuddy, because the states are built from the buddy list.
            UpdateGiftStates(sender);
            UpdateGiftStates(*asker);
        }
    }

    void Remove(Account& sender, const SFSObject& params) {
        for (const int dbId : params.Get<std::vector<int>>("dbIds")) {
            if (Account* other = server.FindAccount(dbId)) sender.RemoveBuddy(*other);
        }
        UpdateGiftStates(sender);
    }

    /// "scu": whom the account may send a gift now.
    void UpdateGiftStates(Account& account) {
        SFSArray states;
        for (const int buddy : account.Buddies()) {
            // Entries are added to sentGifts and not taken out, so a buddy who got a gift stays in
            // state 2, also when removed and befriended again.
            const bool isSent = sentGifts[account.DbId()].contains(buddy);
            states.Add(SFSObject{{"i", buddy}, {"s", isSent ? giftSentLately : giftAvailable}});
        }
        account.SetVariables({{"scu", SFSObject{{"scu", states}}}});
    }

    void SendChip(Account& sender, const SFSObject& params) {
        const int target = params.Get<int>("tid");
        std::vector<int> receivers;
        for (const int buddy : sender.Buddies()) {
            // A target of -1 means all buddies. With buddies 7, 8 and 9 and a gift already sent to
            // 8, -1 picks 7 and 9, and 8 picks nobody.
            if ((target == -1 || target == buddy) && !sentGifts[sender.DbId()].contains(buddy))
                receivers.push_back(buddy);
        }
        // One gift, taken from the fixtures' settings, serves every receiver.
        const SFSObject gift = server.fixtures.Get<SFSObject>("settings").Get<SFSObject>("sc").Get<SFSObject>("p");
        for (const int dbId : receivers) {
            Account* receiver = server.FindAccount(dbId);
            if (!receiver) continue;
            // Noted only for receivers the server knows, so one that was passed over can still be
            // sent a gift.
            sentGifts[sender.DbId()].insert(dbId);
            SFSArray products;
            products.Add(gift);
            server.Get<GoodsFeature>().Grant(
                *receiver,
                {{"type", sendChipReward}, {"rewards", products}, {"details", SFSObject{{"uid", sender.DbId()}}}});
        }
        UpdateGiftStates(sender);
    }

    void SendRecentPlayed(Account& sender, const SFSObject&) {
        SFSArray people;
        // Runs by account id and not by date; the date goes along in "ed".
        for (const auto& [dbId, meeting] : met[sender.DbId()]) {
            const Account* other = server.FindAccount(dbId);
            if (!other) continue;
            people.Add(SFSObject{{"uid", dbId},
                                 {"gt", meeting.gameType},
                                 {"ed", meeting.date},
                                 {"fn", other->DisplayName()},
                                 {"pp", other->Variables().Get<QString>("profilePhoto")},
                                 {"ch", other->Number("coin")},
                                 {"br", SentRequest(sender.DbId(), dbId)},
                                 {"lv", int(other->Number("level"))}});
        }
        sender.Push("set_recent_played", {{"pl", people}});
    }

    /// A profile tells of a request either way between the viewer and the player shown, so that none is sent twice.
    void AddRequests(const Account& viewer, const Account& subject, SFSObject& profile) const {
        profile.Put("isFriendRequestSent", SentRequest(viewer.DbId(), subject.DbId()));
        // Now the other direction. With several open requests from the subject the highest id
        // remains, as the map runs upwards.
        for (const auto& [id, request] : requests) {
            if (request.sender == subject.DbId() && request.receiver == viewer.DbId())
                profile.Put("friendRequestNotificationId", id);
        }
    }

    bool SentRequest(int from, int to) const {
        // Answered requests are erased, so this tells of open ones only.
        return std::ranges::any_of(
            requests, [&](const auto& entry) { return entry.second.sender == from && entry.second.receiver == to; });
    }

    void NoteView(Account& sender, const SFSObject& params) {
        Account* subject = server.FindAccount(params.Get<int>("dbId"));
        if (!subject || subject == &sender) return;
        std::vector<View>& list = views[subject->DbId()];
        auto view = std::ranges::find(list, sender.DbId(), &View::viewer);
        // A new viewer goes to the front, while a returning one keeps its place, so the list is
        // ordered by first visit, newest first.
        if (view == list.end()) view = list.insert(list.begin(), View{sender.DbId()});
        view->viewDate = Clock::UtcMs();
        view->seenDate = 0;
        ++view->count;
        // The push tells of this one visit, hence 1; the viewers' pages show the total from count.
        subject->Push("addnotification", ViewEntry(*view, 1));
    }

    SFSObject ViewEntry(const View& view, int count) {
        const Account* viewer = server.FindAccount(view.viewer);
        return {{"id", view.viewer},
                {"type", profileViewType},
                {"seenDate", view.seenDate},
                {"viewerName", viewer ? viewer->DisplayName() : QString()},
                {"viewDate", view.viewDate},
                {"viewerDbId", view.viewer},
                {"viewerImage", viewer ? viewer->Variables().Get<QString>("profilePhoto") : QString()},
                {"senderCount", count}};
    }

    void SendViewers(Account& sender, const SFSObject& params) {
        const std::vector<View>& list = views[sender.DbId()];
        // Pages count from 1, and 0 or less gives the first. With 23 viewers, page 2 holds indexes
        // 10 to 19 and has a next one, as 20 < 23; page 3 holds 20 to 22 and is the last, as 30 is
        // not below 23.
        const int first = std::max(params.Get<int>("page") - 1, 0) * viewersPerPage;
        SFSArray page;
        for (int index = first; index < int(list.size()) && index < first + viewersPerPage; ++index) {
            page.Add(ViewEntry(list[index], list[index].count));
        }
        const bool hasMore = first + viewersPerPage < int(list.size());
        sender.Push("getuserprofileviewers", {{"profileViewedList", page}, {"isNextPageAvailable", hasMore}});
    }

    void ClearViews(Account& sender, const SFSObject& params) {
        // The ids are those of the viewers, as ViewEntry sends them. A viewer removed here starts
        // over with a count of 1 on the next visit.
        for (const int dbId : params.Get<std::vector<int>>("ids"))
            std::erase_if(views[sender.DbId()], [&](const View& view) { return view.viewer == dbId; });
    }

    void Compare(Account& sender, const SFSObject& params) {
        // For an unknown id the sender is compared with itself, so the reply still holds two
        // profiles.
        Account* other = server.FindAccount(params.Get<int>("dbId"));
        LobbyFeature& lobby = server.Get<LobbyFeature>();
        sender.Push("profile_comparison",
                    {{"my", lobby.Profile(sender, sender)}, {"other", lobby.Profile(sender, other ? *other : sender)}});
    }

    std::map<int, FriendRequest> requests;
    // Raised before use, so the first request gets 501.
    int lastRequestId = 500;
    std::map<int, std::set<int>> newBuddies;
    std::map<int, std::set<int>> sentGifts;
    // Keyed by the account that was looked at; the viewer is named inside the entry.
    std::map<int, std::vector<View>> views;
    /// Whom each account played with, and when that game ended.
    struct Meeting {
        qint64 date = 0;
        int gameType = 0;
    };
    // The first key is the account, the second the one it met, and just the latest game is kept
    // for each pair.
    std::map<int, std::map<int, Meeting>> met;
};

const RegisterFeature<BuddiesFeature> registration;

}  // namespace

}  // namespace tessel::devserver
