#pragma once

#include "devserver/DevServer.h"

namespace tessel::devserver {

/// Teams, their chat, chip aid, chests and the battle board. The teams of the fixtures are played by bots.
class TeamsFeature : public Feature {
public:
    explicit TeamsFeature(DevServer& server);

    void AddAccountData(Account& account, SFSObject& data) override;
    void AddNotifications(Account& account, SFSObject& notifications) override;
    void BeforeSignIn(Account& account) override;

    /// 0 without a team.
    int TeamOf(const Account& account) const;
    /// Writes the subject's team, role and cups into a profile answer; nothing for a player without a team.
    void AddToProfile(const Account& subject, SFSObject& profile);
    /// Puts the account into the team, with a role (0 leader, 1 co-leader, 2 member), as if it had joined long ago.
    void Enrol(Account& account, int teamId, int role = 2, int cups = 0);
    /// The id of the fixture team of that name; throws when there is none.
    int TeamNamed(const QString& name);
    /// The bots of a team, leader first.
    std::vector<Account*> Members(int teamId);
    void SetCups(int teamId, int teamCups);
    /// The id of the account's open request to join that team; 0 when there is none.
    int OpenRequestOf(int teamId, const Account& account);

private:
    struct Member {
        int dbId = 0;
        int role = 2;
        int cups = 0;
        qint64 chipAid = 0;
    };
    struct JoinRequest {
        int id = 0;
        int dbId = 0;
        bool isOpen = true;
    };
    struct Invitation {
        int id = 0;
        int teamId = 0;
        QString inviterName;
    };
    struct Team {
        int id = 0;
        QString name;
        QString description;
        int logoId = 1;
        int type = 0;
        int requiredLevel = 0;
        int cups = 0;
        std::vector<Member> members;
        std::vector<JoinRequest> requests;
        std::vector<SFSObject> chat;
        std::map<int, SFSObject> aids;
    };

    void Handle(const QString& cmd, void (TeamsFeature::*method)(Account&, const SFSObject&));
    void SeedTeams();
    SFSObject Config() const;
    Team* Find(int teamId);
    Team* TeamOfAccount(const Account& account);
    Member* MemberOf(Team& team, int dbId);
    SFSObject TeamObject(const Team& team, const Account* viewer = nullptr) const;
    SFSObject PersonObject(const Member& member);
    void SetMembership(Account& account, int teamId, int role);
    void TellTeam(Team& team, const QString& cmd, const SFSObject& params);
    void SystemLine(Team& team, const QString& act, int affected, const QString& who, const QString& by,
                    int oldRole = 2, int newRole = 2);
    void Remove(Team& team, int dbId);
    SFSObject AidObject(const Team& team, const SFSObject& stored, int viewer) const;

    void Search(Account& sender, const SFSObject& params);
    void Info(Account& sender, const SFSObject& params);
    void Create(Account& sender, const SFSObject& params);
    void Edit(Account& sender, const SFSObject& params);
    void Join(Account& sender, const SFSObject& params);
    void Leave(Account& sender, const SFSObject& params);
    void Kick(Account& sender, const SFSObject& params);
    void SetRole(Account& sender, const SFSObject& params);
    void AnswerRequest(Account& sender, const SFSObject& params);
    void Invite(Account& sender, const SFSObject& params);
    void RejectInvitation(Account& sender, const SFSObject& params);
    void History(Account& sender, const SFSObject& params);
    void Say(Account& sender, const SFSObject& params);
    void AskForChips(Account& sender, const SFSObject& params);
    void SendChips(Account& sender, const SFSObject& params);
    void Battle(Account& sender, const SFSObject& params);
    void ChestProgress(Account& sender, const SFSObject& params);
    void ClaimChest(Account& sender, const SFSObject& params);

    bool isSeeded = false;
    std::map<int, Team> teams;
    std::map<int, std::vector<Invitation>> invitations;
    std::map<int, std::set<int>> claimedChests;
    std::map<int, int> unread;
    int lastTeamId = 0;
    int lastRequestId = 0;
    int lastMessageId = 0;
};

}  // namespace tessel::devserver
