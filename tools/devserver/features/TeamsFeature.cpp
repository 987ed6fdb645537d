/*
 * Runs the teams: finding, founding and joining them, roles, invitations, chat, chip requests,
 * rankings and chests. Commands registered through Handle first make sure that the fixture's teams
 * exist, then run their method, which checks its conditions in turn and answers with a code. A
 * membership is kept twice, as a Member in the team and as the variable "t" on the account, and
 * TeamOfAccount and MemberOf read one each, so both have to change together. Enrol, Remove and
 * SetRole do that. Changes of membership or role are also written to the team's chat by
 * SystemLine, which pushes them to the members.
 */
#include "devserver/features/TeamsFeature.h"

#include "platform/system/Clock.h"

namespace tessel::devserver {

namespace {

// The order matters: a smaller number has more rights, and the checks below compare with <= and
// >=. The -1 of a player without a team would pass as the highest rank, so rights are read from
// the Member in the team and not from the account's variable.
constexpr int leader = 0;
constexpr int coLeader = 1;
constexpr int member = 2;
constexpr int notMember = -1;
constexpr int privateTeam = 1;
constexpr int teamInviteNotification = 4;

int ReadInt(const SFSObject& object, const QString& key) {
    return object.ContainsKey(key) ? object.Get<int>(key) : 0;
}

// In the answers built here 0 is success. The other codes have a meaning only within their
// command: 1 is a guest for Create but a player without a team for Leave.
SFSObject Result(int code) {
    return {{"r", code}};
}

// The text of a system line is itself JSON, carried as a string in the field where a player's line
// has his words.
QString ActJson(const QString& act, const QString& who, const QString& by, int oldRole, int newRole) {
    const QJsonObject payload{{"act", act}, {"who", who}, {"by", by}, {"old_role", oldRole}, {"new_role", newRole}};
    return QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact));
}

}  // namespace

TeamsFeature::TeamsFeature(DevServer& server) : Feature(server) {
    Handle("ctlr", &TeamsFeature::Search);
    Handle("cti", &TeamsFeature::Info);
    Handle("ctc", &TeamsFeature::Create);
    Handle("cte", &TeamsFeature::Edit);
    Handle("ctj", &TeamsFeature::Join);
    Handle("ctl", &TeamsFeature::Leave);
    Handle("ctk", &TeamsFeature::Kick);
    Handle("ctsr", &TeamsFeature::SetRole);
    Handle("ctjr", &TeamsFeature::AnswerRequest);
    Handle("tir", &TeamsFeature::Invite);
    Handle("tirj", &TeamsFeature::RejectInvitation);
    Handle("ctlc", &TeamsFeature::History);
    Handle("stm", &TeamsFeature::Say);
    // Registered without Handle, as clearing the count of unread lines needs no teams.
    server.OnCommand("tms", [this](Account& sender, const SFSObject&) { unread.erase(sender.DbId()); });
    Handle("ctca", &TeamsFeature::AskForChips);
    Handle("ctsa", &TeamsFeature::SendChips);
    Handle("tbb", &TeamsFeature::Battle);
    Handle("tcp", &TeamsFeature::ChestProgress);
    Handle("tcc", &TeamsFeature::ClaimChest);
}

// The way in for commands that touch teams. Without SeedTeams in front, the first command after
// the start would find no team from the fixtures.
void TeamsFeature::Handle(const QString& cmd, void (TeamsFeature::*method)(Account&, const SFSObject&)) {
    server.OnCommand(cmd, [this, method](Account& sender, const SFSObject& params) {
        SeedTeams();
        (this->*method)(sender, params);
    });
}

void TeamsFeature::SeedTeams() {
    // The teams' bots are made when teams are first used, so that other areas' accounts keep their ids.
    if (std::exchange(isSeeded, true)) return;
    for (const sfs::SFSValue& value : server.fixtures.Get<SFSArray>("teams")) {
        const auto fixture = value.As<SFSObject>();
        Team& team = teams[++lastTeamId];
        team.id = lastTeamId;
        team.name = fixture.Get<QString>("name");
        team.description = fixture.Get<QString>("description");
        team.logoId = fixture.Get<int>("logo");
        team.type = fixture.Get<int>("type");
        team.requiredLevel = fixture.Get<int>("level");
        team.cups = fixture.Get<int>("cups");
        for (const sfs::SFSValue& person : fixture.Get<SFSArray>("members")) {
            const auto bot = person.As<SFSObject>();
            Account& account = server.AddBot(bot.Get<QString>("name"), {{"level", bot.Get<int>("level")}});
            account.SetOnline(bot.Get<bool>("online"));
            // The bot's role goes into the team here and into his variable on the next line; both
            // have to agree.
            team.members.push_back({account.DbId(), bot.Get<int>("role"), bot.Get<int>("cups"), bot.Get<int>("aid")});
            account.SetVariables({{"t", SFSObject{{"i", team.id}, {"r", bot.Get<int>("role")}}}});
        }
    }
}

// Gives a new account the mark of no team, id 0 with role -1. A membership that is already there
// stays.
void TeamsFeature::BeforeSignIn(Account& account) {
    if (!account.Variables().ContainsKey("t")) account.SetVariables({{"t", SFSObject{{"i", 0}, {"r", notMember}}}});
}

// Lays the account's own state over what `data` holds: the chests claimed, the unread lines and
// the end of his chip request. A key is written only when there is an entry for it. Both nested
// objects are put back at the end, since the changes are made on `own` and `config`.
void TeamsFeature::AddAccountData(Account& account, SFSObject& data) {
    // What the fixtures or a test seeded stays unless this server has something of its own to say.
    SFSObject config = data.Get<SFSObject>("t");
    SFSObject own = config.Get<SFSObject>("u");
    if (const auto claimed = claimedChests.find(account.DbId()); claimed != claimedChests.end()) {
        own.Put("cc", std::vector<int>(claimed->second.begin(), claimed->second.end()));
    }
    if (const auto count = unread.find(account.DbId()); count != unread.end()) own.Put("n", count->second);
    if (Team* team = TeamOfAccount(account); team && team->aids.contains(account.DbId())) {
        own.Put("af", team->aids[account.DbId()].Get<qint64>("f"));
    }
    config.Put("u", own);
    data.Put("t", config);
}

// Adds to the count already present instead of replacing it: 2 there and 3 invitations held make
// 5. With no invitations the object is left alone.
void TeamsFeature::AddNotifications(Account& account, SFSObject& notifications) {
    const auto held = invitations.find(account.DbId());
    if (held == invitations.end() || held->second.empty()) return;
    notifications.Put("ic", ReadInt(notifications, "ic") + int(held->second.size()));
}

SFSObject TeamsFeature::Config() const {
    return server.fixtures.Get<SFSObject>("account").Get<SFSObject>("t");
}

int TeamsFeature::TeamOf(const Account& account) const {
    return account.Variables().Get<SFSObject>("t").Get<int>("i");
}

// Writes both halves of a membership. The team has to exist, as the result of Find is used
// unchecked, and neither room nor an earlier team is looked at: callers such as Join and
// AnswerRequest test that first.
void TeamsFeature::Enrol(Account& account, int teamId, int role, int cups) {
    SeedTeams();
    Team& team = *Find(teamId);
    // A team has one leader: who comes in as leader takes over, and the old one stays on as co-leader.
    for (Member& person : team.members) {
        // Only an incoming leader changes others. For any other role the loop passes over
        // everyone.
        if (role != leader || person.role != leader) continue;
        person.role = coLeader;
        if (Account* old = server.FindAccount(person.dbId)) SetMembership(*old, teamId, coLeader);
    }
    team.members.push_back({account.DbId(), role, cups});
    SetMembership(account, teamId, role);
}

// The name has to match exactly, including case, and a name that no team has throws. Search is the
// lenient way to look for one.
int TeamsFeature::TeamNamed(const QString& name) {
    SeedTeams();
    for (const auto& [id, team] : teams) {
        if (team.name == name) return id;
    }
    throw Error("No such team: " + name);
}

std::vector<Account*> TeamsFeature::Members(int teamId) {
    SeedTeams();
    std::vector<Account*> accounts;
    for (const Member& person : Find(teamId)->members) accounts.push_back(server.FindAccount(person.dbId));
    return accounts;
}

// Sets the total that Battle ranks and ClaimChest measures. The cups of the members are separate
// figures and do not follow.
void TeamsFeature::SetCups(int teamId, int teamCups) {
    SeedTeams();
    Find(teamId)->cups = teamCups;
}

// Gives 0 when the account has no open request with the team. Answered requests stay in the list
// and are passed over.
int TeamsFeature::OpenRequestOf(int teamId, const Account& account) {
    SeedTeams();
    for (const JoinRequest& request : Find(teamId)->requests) {
        if (request.dbId == account.DbId() && request.isOpen) return request.id;
    }
    return 0;
}

// Null for an id that no team has. Handlers take that null as the sign of a player without a team,
// or of a wrong id from the client.
TeamsFeature::Team* TeamsFeature::Find(int teamId) {
    const auto found = teams.find(teamId);
    return found == teams.end() ? nullptr : &found->second;
}

// Leaves the profile untouched unless the account's variable names a team and that team lists him
// too.
void TeamsFeature::AddToProfile(const Account& subject, SFSObject& profile) {
    Team* team = TeamOfAccount(subject);
    const Member* member = team ? MemberOf(*team, subject.DbId()) : nullptr;
    if (!member) return;
    // Taken from TeamObject so that the address of the logo is put together in one place.
    const SFSObject shown = TeamObject(*team);
    profile.Put("tid", team->id)
        .Put("r", member->role)
        .Put("t", team->name)
        .Put("tl", shown.Get<QString>("l"))
        .Put("c", member->cups);
}

TeamsFeature::Team* TeamsFeature::TeamOfAccount(const Account& account) {
    return Find(TeamOf(account));
}

// The pointer leads into the team's vector, so it is good only until a member is added or removed.
TeamsFeature::Member* TeamsFeature::MemberOf(Team& team, int dbId) {
    const auto found = std::ranges::find(team.members, dbId, &Member::dbId);
    return found == team.members.end() ? nullptr : &*found;
}

// Describes a team as the client's lists expect it. With a viewer it also says whether he has an
// open request there, and gives the id and sender of an invitation he holds. Without one, as in
// Battle, "rq" stays false.
SFSObject TeamsFeature::TeamObject(const Team& team, const Account* viewer) const {
    SFSObject object{{"i", team.id},
                     {"l", server.HttpUrl() + "/pictures/art/team_logos/" + QString::number(team.logoId)},
                     {"n", team.name},
                     {"d", team.description},
                     {"r", team.requiredLevel},
                     {"t", team.type},
                     {"m", int(team.members.size())},
                     {"rq", false}};
    if (!viewer) return object;
    for (const JoinRequest& request : team.requests) {
        if (request.dbId == viewer->DbId() && request.isOpen) object.Put("rq", true);
    }
    // Uses find because the method is const, and so that merely looking at a team leaves no empty
    // list behind.
    const auto held = invitations.find(viewer->DbId());
    if (held == invitations.end()) return object;
    for (const Invitation& invitation : held->second) {
        if (invitation.teamId == team.id) object.Put("iid", invitation.id).Put("ibn", invitation.inviterName);
    }
    return object;
}

// The person must have an account, as the result of FindAccount is used directly. "cr" is 0 here;
// ChestProgress puts the rank in its place.
SFSObject TeamsFeature::PersonObject(const Member& person) {
    const Account& account = *server.FindAccount(person.dbId);
    SFSObject object{{"i", person.dbId},
                     {"pp", account.Variables().Get<QString>("profilePhoto")},
                     {"n", account.DisplayName()},
                     {"lv", int(account.Number("level"))},
                     {"r", person.role},
                     {"a", person.chipAid},
                     {"cr", 0},
                     {"cc", person.cups},
                     {"l", Clock::UtcMs() - 3'600'000 * (person.dbId % 7 + 1)}};
    if (account.IsOnline() || account.IsConnected()) object.Put("o", true);
    return object;
}

void TeamsFeature::SetMembership(Account& account, int teamId, int role) {
    account.SetVariables({{"t", SFSObject{{"i", teamId}, {"r", role}}}});
}

// Reaches whoever is a member at the moment of the call. Whether a line is sent before or after a
// change of membership therefore decides who gets it.
void TeamsFeature::TellTeam(Team& team, const QString& cmd, const SFSObject& params) {
    for (const Member& person : team.members) {
        if (Account* account = server.FindAccount(person.dbId)) account->Push(cmd, params);
    }
}

// Keeps the line for History and pushes it to the members. The sender id 0 sets it apart from what
// players say, and `affected` is the id of the one it is about. Message ids come from the counter
// that Say uses too, so they rise through the whole chat. Unlike Say, it does not raise the unread
// counts.
void TeamsFeature::SystemLine(Team& team, const QString& act, int affected, const QString& who, const QString& by,
                              int oldRole, int newRole) {
    const SFSObject line{{"u", 0},
                         {"m", ActJson(act, who, by, oldRole, newRole)},
                         {"d", Clock::UtcMs()},
                         {"i", ++lastMessageId},
                         {"a", affected},
                         {"s", true}};
    team.chat.push_back(line);
    TellTeam(team, "ctm", line);
}

// Undoes both halves of a membership and drops the person's chip request. Erasing moves the other
// members within the vector, so a Member pointer taken before must not be used afterwards.
void TeamsFeature::Remove(Team& team, int dbId) {
    std::erase_if(team.members, [dbId](const Member& person) { return person.dbId == dbId; });
    team.aids.erase(dbId);
    if (Account* account = server.FindAccount(dbId)) SetMembership(*account, 0, notMember);
}

void TeamsFeature::Search(Account& sender, const SFSObject& params) {
    const QString term = params.Get<QString>("s");
    bool isNumber = false;
    const int wantedId = term.toInt(&isNumber);
    SFSArray found;
    for (const auto& [id, team] : teams) {
        // An empty term lists every team. A term that is a whole number is compared only with ids,
        // other text with any part of the name: "42" finds team 42 and not one called "Club 42",
        // while "clu" finds that one.
        const bool matches =
            term.isEmpty() || (isNumber ? id == wantedId : team.name.contains(term, Qt::CaseInsensitive));
        if (matches) found.Add(TeamObject(team, &sender));
    }
    sender.Push("stlr", {{"s", true}, {"t", found}});
}

void TeamsFeature::Info(Account& sender, const SFSObject& params) {
    Team* team = Find(params.Get<int>("i"));
    if (!team) return sender.Push("sti", {{"s", false}});
    SFSArray people;
    for (const Member& person : team->members) people.Add(PersonObject(person));
    SFSObject answer{{"s", true}, {"t", TeamObject(*team, &sender)}, {"p", people}};
    const Member* asker = MemberOf(*team, sender.DbId());
    // Requests are added only if the client asks for them and the asker is leader or co-leader of
    // this very team. Others get the same answer without "r".
    if (params.Get<bool>("r") && asker && asker->role <= coLeader) {
        SFSArray requests;
        for (const JoinRequest& request : team->requests) {
            if (!request.isOpen) continue;
            const Account& applicant = *server.FindAccount(request.dbId);
            requests.Add(SFSObject{{"i", request.dbId},
                                   {"u", applicant.Variables().Get<QString>("profilePhoto")},
                                   {"n", applicant.DisplayName()},
                                   {"l", int(applicant.Number("level"))},
                                   {"c", applicant.Number("coin")},
                                   {"r", request.id},
                                   {"d", Clock::UtcMs()}});
        }
        answer.Put("r", requests);
    }
    sender.Push("sti", answer);
}

// Founds a team with the sender as its leader. The conditions are tested in turn and the first
// that fails decides the code: a guest 1, a team already 5, a short name 7, a name taken 2, too
// few chips 3. The fee is taken only once all have passed, so a refusal costs nothing.
void TeamsFeature::Create(Account& sender, const SFSObject& params) {
    const QString name = params.Get<QString>("n");
    const qint64 fee = Config().Get<SFSObject>("f").Get<qint64>("value2");
    if (!sender.IsLinkedToSocialPlatform()) return sender.Push("stc", Result(1));
    if (TeamOf(sender) > 0) return sender.Push("stc", Result(5));
    if (name.size() < 3) return sender.Push("stc", Result(7));
    for (const auto& [id, team] : teams) {
        // Names that differ only in case count as the same: "Owls" blocks "owls".
        if (team.name.compare(name, Qt::CaseInsensitive) == 0) return sender.Push("stc", Result(2));
    }
    if (sender.Number("coin") < fee) return sender.Push("stc", Result(3));
    Team& team = teams[++lastTeamId];
    team.id = lastTeamId;
    team.name = name;
    team.description = params.Get<QString>("d");
    team.logoId = std::max(params.Get<int>("l"), 1);
    team.type = params.Get<int>("t");
    team.requiredLevel = params.Get<int>("r");
    sender.AddTo("coin", -fee);
    // The team has to be in the map before this call, as Enrol looks it up by its id.
    Enrol(sender, team.id, leader);
    sender.Push("stc", Result(0));
}

void TeamsFeature::Edit(Account& sender, const SFSObject& params) {
    Team* team = TeamOfAccount(sender);
    const Member* editor = team ? MemberOf(*team, sender.DbId()) : nullptr;
    if (!editor || editor->role != leader) return sender.Push("ste", Result(5));
    if (params.Get<QString>("n").size() < 3) return sender.Push("ste", Result(7));
    // All five fields are overwritten, so a request has to carry those that should stay as they
    // are.
    team->name = params.Get<QString>("n");
    team->description = params.Get<QString>("d");
    team->logoId = std::max(params.Get<int>("l"), 1);
    team->type = params.Get<int>("t");
    team->requiredLevel = params.Get<int>("r");
    sender.Push("ste", Result(0));
}

// Ends in one of two ways, both answered with 0: the player is enrolled, or, at a private team
// that has not invited him, a request is filed and he stays without a team. Room and level are
// tested before that, so an invitation does not get round them.
void TeamsFeature::Join(Account& sender, const SFSObject& params) {
    // Teams are for linked accounts, as the app tells a guest on the team list.
    if (!sender.IsLinkedToSocialPlatform() || TeamOf(sender) > 0) return sender.Push("stj", Result(1));
    Team* team = Find(params.Get<int>("t"));
    const int capacity = Config().Get<int>("c");
    // Without a team in the request the player gets the first one in the map's order that is not
    // private and has room. The test of `team` keeps the loop from moving on to a later one.
    if (!params.ContainsKey("t")) {
        for (auto& [id, candidate] : teams) {
            if (!team && candidate.type != privateTeam && int(candidate.members.size()) < capacity) team = &candidate;
        }
    }
    if (!team) return sender.Push("stj", Result(3));
    if (int(team->members.size()) >= capacity) return sender.Push("stj", Result(4));
    if (sender.Number("level") < team->requiredLevel) return sender.Push("stj", Result(6));
    auto& held = invitations[sender.DbId()];
    const bool isInvited = std::ranges::any_of(held, [&](const Invitation& one) { return one.teamId == team->id; });
    if (team->type == privateTeam && !isInvited) {
        for (const JoinRequest& request : team->requests) {
            if (request.dbId == sender.DbId() && request.isOpen) return sender.Push("stj", Result(5));
        }
        // Requests and invitations draw their ids from the same counter, so a number never stands
        // for one of each.
        const JoinRequest& request = team->requests.emplace_back(JoinRequest{++lastRequestId, sender.DbId()});
        const SFSObject pushed{{"i", sender.DbId()},         {"u", sender.Variables().Get<QString>("profilePhoto")},
                               {"n", sender.DisplayName()},  {"l", int(sender.Number("level"))},
                               {"c", sender.Number("coin")}, {"r", request.id},
                               {"d", Clock::UtcMs()}};
        for (const Member& person : team->members) {
            Account* account = server.FindAccount(person.dbId);
            // Only the leader and the co-leaders may answer a request, so only they are told of
            // it.
            if (account && person.role <= coLeader) account->Push("tjrr", pushed);
        }
        return sender.Push("stj", Result(0));
    }
    // Joining uses up all invitations of the player, those from other teams as well.
    held.clear();
    Enrol(sender, team->id, member);
    sender.Push("stj", Result(0));
    // Comes after Enrol, so the new member gets the line about himself too.
    SystemLine(*team, "added", sender.DbId(), sender.DisplayName(), {});
}

void TeamsFeature::Leave(Account& sender, const SFSObject&) {
    Team* team = TeamOfAccount(sender);
    if (!team) return sender.Push("stl", Result(1));
    // Goes before the system line, so the one who leaves no longer gets it. The team itself stays
    // in the map, which keeps `team` valid.
    Remove(*team, sender.DbId());
    sender.Push("stl", Result(0));
    SystemLine(*team, "leave", sender.DbId(), sender.DisplayName(), {});
}

void TeamsFeature::Kick(Account& sender, const SFSObject& params) {
    Team* team = TeamOfAccount(sender);
    const Member* kicker = team ? MemberOf(*team, sender.DbId()) : nullptr;
    Member* kicked = team ? MemberOf(*team, params.Get<int>("u")) : nullptr;
    if (!kicker || !kicked) return sender.Push("stk", Result(1));
    // One may remove only those with a larger role number: a co-leader (1) a member (2), but not
    // another co-leader, nor himself, as equal roles are refused.
    if (kicker->role >= kicked->role) return sender.Push("stk", Result(3));
    const int kickedId = kicked->dbId;
    const QString name = server.FindAccount(kickedId)->DisplayName();
    // Sent before the removal, unlike in Leave, so that the one removed still gets the line.
    SystemLine(*team, "kicked", kickedId, name, sender.DisplayName());
    Remove(*team, kickedId);
    sender.Push("stk", Result(0));
}

// Changes the role in the team and on the account. Only a leader may do it, and not to himself.
// The wanted role comes from the client and has to lie between 0 and 2.
void TeamsFeature::SetRole(Account& sender, const SFSObject& params) {
    Team* team = TeamOfAccount(sender);
    const Member* setter = team ? MemberOf(*team, sender.DbId()) : nullptr;
    Member* changed = team ? MemberOf(*team, params.Get<int>("u")) : nullptr;
    const int role = params.Get<int>("r");
    if (!setter || !changed || role < leader || role > member) return sender.Push("stsr", Result(1));
    if (setter->role != leader || changed == setter) return sender.Push("stsr", Result(3));
    const int coLeaders = int(std::ranges::count(team->members, coLeader, &Member::role));
    // With a limit of 2 co-leaders and 2 in the team, a further promotion gets 4.
    if (role == coLeader && coLeaders >= Config().Get<int>("cc")) return sender.Push("stsr", Result(4));
    // Keeps the old role for the system line, which names both.
    const int oldRole = std::exchange(changed->role, role);
    Account& account = *server.FindAccount(changed->dbId);
    SetMembership(account, team->id, role);
    sender.Push("stsr", Result(0));
    SystemLine(*team, "role", changed->dbId, account.DisplayName(), sender.DisplayName(), oldRole, role);
}

// Settles a request to join; "r" with 1 accepts and anything else declines. The codes are 3 for
// one without the right, 1 for an unknown request, 5 for one already answered, 4 for a full team
// and 6 for an applicant who has found a team meanwhile.
void TeamsFeature::AnswerRequest(Account& sender, const SFSObject& params) {
    Team* team = TeamOfAccount(sender);
    const Member* answerer = team ? MemberOf(*team, sender.DbId()) : nullptr;
    const int requestId = params.Get<int>("p");
    const auto answer = [&](int code) { sender.Push("stjr", {{"r", code}, {"i", requestId}}); };
    if (!answerer || answerer->role > coLeader) return answer(3);
    const auto request = std::ranges::find(team->requests, requestId, &JoinRequest::id);
    if (request == team->requests.end()) return answer(1);
    if (!request->isOpen) return answer(5);
    Account& applicant = *server.FindAccount(request->dbId);
    if (params.Get<int>("r") == 1) {
        // Both refusals come before the request is closed, so it stays open and can be accepted
        // once there is room, or be declined.
        if (int(team->members.size()) >= Config().Get<int>("c")) return answer(4);
        if (TeamOf(applicant) > 0) return answer(6);
    }
    // Closed and not erased: a second leader who answers late gets 5 instead of 1.
    request->isOpen = false;
    answer(0);
    if (params.Get<int>("r") != 1) return;
    Enrol(applicant, team->id, member);
    SystemLine(*team, "added", applicant.DbId(), applicant.DisplayName(), sender.DisplayName());
}

// Any member may invite, whatever his role. The invited player must have no team, and he holds at
// most one invitation from each team; a second gets 3. The push only says that there is something
// new: the id and the inviter's name reach him through TeamObject.
void TeamsFeature::Invite(Account& sender, const SFSObject& params) {
    Team* team = TeamOfAccount(sender);
    Account* invited = server.FindAccount(params.Get<int>("i"));
    if (!team || !invited) return sender.Push("tirr", Result(1));
    if (TeamOf(*invited) > 0) return sender.Push("tirr", Result(2));
    auto& held = invitations[invited->DbId()];
    if (std::ranges::any_of(held, [&](const Invitation& one) { return one.teamId == team->id; })) {
        return sender.Push("tirr", Result(3));
    }
    held.push_back({++lastRequestId, team->id, sender.DisplayName()});
    sender.Push("tirr", Result(0));
    invited->Push("addnotification", {{"type", teamInviteNotification}});
}

// Looks only through the sender's own invitations, so an id that belongs to another player has no
// effect. There is no answer.
void TeamsFeature::RejectInvitation(Account& sender, const SFSObject& params) {
    std::erase_if(invitations[sender.DbId()],
                  [id = params.Get<int>("r")](const Invitation& one) { return one.id == id; });
}

// A player without a team gets an answer too, with both lists empty. The chat is the same for all
// members, while the chip requests are shaped for the one who asks.
void TeamsFeature::History(Account& sender, const SFSObject&) {
    SFSArray lines;
    SFSArray aids;
    if (Team* team = TeamOfAccount(sender)) {
        for (const SFSObject& line : team->chat) lines.Add(line);
        for (const auto& [asker, aid] : team->aids) aids.Add(AidObject(*team, aid, sender.DbId()));
    }
    sender.Push("stlc", {{"m", lines}, {"a", aids}});
}

// Keeps the line, raises the unread count of everyone but the speaker and pushes it to all, the
// speaker included; that push is the only answer he gets. The counts last until the member sends
// "tms".
void TeamsFeature::Say(Account& sender, const SFSObject& params) {
    Team* team = TeamOfAccount(sender);
    if (!team) return;
    const SFSObject line{{"u", sender.DbId()},
                         {"m", params.Get<QString>("m")},
                         {"d", Clock::UtcMs()},
                         {"i", ++lastMessageId},
                         {"a", 0},
                         {"s", true},
                         {"n", sender.DisplayName()},
                         {"p", sender.Variables().Get<QString>("profilePhoto")},
                         {"b", -1}};
    team->chat.push_back(line);
    for (const Member& person : team->members) {
        if (person.dbId != sender.DbId()) ++unread[person.dbId];
    }
    TellTeam(*team, "ctm", line);
}

// Turns a stored request into what one viewer may see. The list of helpers stays on the server; in
// its place "a" says whether he can still help. With asker 5 and helper 7 it is false for 5 and 7
// and true for 9.
SFSObject TeamsFeature::AidObject(const Team& team, const SFSObject& stored, int viewer) const {
    SFSObject aid = stored;
    const auto helpers = stored.Get<std::vector<int>>("helpers");
    aid.Remove("helpers");
    aid.Put("a", stored.Get<int>("u") != viewer && !(std::ranges::find(helpers, viewer) != helpers.end()));
    return aid;
}

// Opens a request for chips, one per member at a time. While "f", the end of the last one, lies
// ahead the answer is 3. Afterwards the new request takes the old one's place, so its count and
// its helpers start again from nothing.
void TeamsFeature::AskForChips(Account& sender, const SFSObject&) {
    Team* team = TeamOfAccount(sender);
    if (!team) return sender.Push("stca", Result(1));
    if (!Config().Get<bool>("s")) return sender.Push("stca", Result(4));
    const auto running = team->aids.find(sender.DbId());
    if (running != team->aids.end() && running->second.Get<qint64>("f") > Clock::UtcMs()) {
        return sender.Push("stca", Result(3));
    }
    const SFSObject aid{{"u", sender.DbId()},
                        {"c", 0},
                        {"n", sender.DisplayName()},
                        {"p", sender.Variables().Get<QString>("profilePhoto")},
                        {"f", Clock::UtcMs() + Config().Get<qint64>("ai")},
                        {"helpers", std::vector<int>()}};
    team->aids[sender.DbId()] = aid;
    sender.Push("stca", Result(0));
    // Each member gets his own copy, because "a" differs from one to the next.
    for (const Member& person : team->members) {
        if (Account* account = server.FindAccount(person.dbId))
            account->Push("sta", AidObject(*team, aid, person.dbId));
    }
}

void TeamsFeature::SendChips(Account& sender, const SFSObject& params) {
    Team* team = TeamOfAccount(sender);
    const int asker = params.Get<int>("i");
    // Tests with contains first, since operator[] below would create an empty request for an
    // unknown asker.
    if (!team || !team->aids.contains(asker) || asker == sender.DbId()) return sender.Push("stsa", Result(3));
    SFSObject& aid = team->aids[asker];
    auto helpers = aid.Get<std::vector<int>>("helpers");
    if (std::ranges::find(helpers, sender.DbId()) != helpers.end()) return sender.Push("stsa", Result(5));
    if (aid.Get<int>("c") >= Config().Get<int>("ac")) return sender.Push("stsa", Result(4));
    helpers.push_back(sender.DbId());
    // `helpers` is a copy of the stored list, so the longer list has to be put back, or the same
    // player could help again.
    aid.Put("helpers", helpers).Put("c", aid.Get<int>("c") + 1);
    // Both players gain and nobody pays: the sender gets "as" and the asker "ar". The helper's
    // figure of chips given grows by "ar", what the asker received.
    if (Member* helper = MemberOf(*team, sender.DbId()))
        helper->chipAid += Config().Get<SFSObject>("ar").Get<qint64>("value2");
    sender.Push("stsa", {{"r", 0}, {"a", false}});
    sender.AddTo("coin", Config().Get<SFSObject>("as").Get<qint64>("value2"));
    if (Account* account = server.FindAccount(asker))
        account->AddTo("coin", Config().Get<SFSObject>("ar").Get<qint64>("value2"));
    for (const Member& person : team->members) {
        Account* account = server.FindAccount(person.dbId);
        if (!account) continue;
        SFSObject update{{"u", asker}, {"c", aid.Get<int>("c")}};
        update.Put("a", AidObject(*team, aid, person.dbId).Get<bool>("a"));
        account->Push("sta", update);
    }
}

void TeamsFeature::Battle(Account& sender, const SFSObject& params) {
    std::vector<const Team*> ranked;
    for (const auto& [id, team] : teams) ranked.push_back(&team);
    // Teams with equal cups keep the order of the map, so pages asked for one after another do not
    // show them differently. They still get different ranks.
    std::ranges::stable_sort(ranked, std::greater{}, &Team::cups);
    SFSArray rows;
    const int pageSize = std::max(params.Get<int>("c"), 1);
    // Pages count from 0: with 10 to a page, page 2 starts at index 20 and shows ranks 21 to 30. A
    // page past the end is empty.
    const int first = std::max(params.Get<int>("p"), 0) * pageSize;
    for (int index = first; index < std::min(int(ranked.size()), first + pageSize); ++index) {
        rows.Add(SFSObject{{"t", TeamObject(*ranked[index])}, {"r", index + 1}, {"c", ranked[index]->cups}});
    }
    sender.Push("tbbr", {{"t", rows}});
}

void TeamsFeature::ChestProgress(Account& sender, const SFSObject&) {
    Team* team = TeamOfAccount(sender);
    SFSArray people;
    if (team) {
        // Sorts a copy, so the order of the members in the team stays as it is.
        std::vector<Member> ranked = team->members;
        std::ranges::stable_sort(ranked, std::greater{}, &Member::cups);
        for (size_t index = 0; index < ranked.size(); ++index) {
            SFSObject person = PersonObject(ranked[index]);
            // Someone without cups has no rank: cups of 30, 10 and 0 give 1, 2 and 0.
            person.Put("cr", ranked[index].cups > 0 ? int(index) + 1 : 0);
            people.Add(person);
        }
    }
    sender.Push("tcpr", {{"p", people}, {"c", team ? team->cups : 0}});
}

// Pays a chest once to each player, though the cups it needs are the whole team's. The codes are 1
// for no team or an unknown chest, 2 for one already claimed and 3 for too few cups; cups equal to
// the need are enough. Claims are kept by account, so they outlast a change of team, and
// AddAccountData reports them as "cc".
void TeamsFeature::ClaimChest(Account& sender, const SFSObject& params) {
    Team* team = TeamOfAccount(sender);
    const int chestId = params.Get<int>("c");
    const auto answer = [&](int code) { sender.Push("tccr", {{"c", chestId}, {"r", code}}); };
    if (!team) return answer(1);
    for (const sfs::SFSValue& value : Config().Get<SFSArray>("tcr")) {
        const auto chest = value.As<SFSObject>();
        if (chest.Get<int>("i") != chestId) continue;
        if (claimedChests[sender.DbId()].contains(chestId)) return answer(2);
        if (team->cups < chest.Get<int>("c")) return answer(3);
        claimedChests[sender.DbId()].insert(chestId);
        for (const sfs::SFSValue& product : chest.Get<SFSArray>("r")) {
            const auto reward = product.As<SFSObject>();
            sender.AddTo(reward.Get<int>("productType") == 18 ? "tessel_money" : "coin", reward.Get<qint64>("value2"));
        }
        return answer(0);
    }
    // Reached only when no chest in the configuration has the id, as a match always returns from
    // inside the loop.
    answer(1);
}

const RegisterFeature<TeamsFeature> registration;

}  // namespace tessel::devserver
