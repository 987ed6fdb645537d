/*
 * Reads chat lines and aid requests, singly or as the whole chat, and dates an aid request so that
 * it can be ordered among the lines. A later update of a request is matched up with the earlier
 * one through Sync.
 */
#include "protocol/teams/TeamChatMessages.h"

#include "app/GameManager.h"
#include "net/SFSUtils.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/common/SignedIn.h"
#include "protocol/teams/TeamConfigViewModel.h"

namespace tessel {

void TeamChatViewModel::Parse(const SFSObject& data) {
    userId = data.Get<int>("u");
    message = data.Get<QString>("m");
    messageDateMs = data.Get<qint64>("d");
    messageId = data.Get<int>("i");
    affectedUserID = data.Get<int>("a");
    isChatItem = data.Get<bool>("s");
    // The test reads userId, so "u" must be parsed before this point. The text of a system line is
    // JSON, and its name, photo and badge stay empty.
    if (IsSystemMessage()) {
        teamActInformation = TeamActInformMessage::FromJson(message);
        return;
    }
    name = data.Get<QString>("n");
    photoUrl = data.Get<QString>("p");
    badgeUrl = SignedIn::ProfileBadgeUrl(ReadOr(data, "b", -1));
}

qint64 TeamAidViewModel::MessageDateMs() const {
    const auto account = GameManager::Account();
    if (!finishDateMs || !account) return 0;
    // The server sends only the end, so the start is worked out: an end at 1,000,000 with an
    // interval of 600,000 gives 400,000.
    return *finishDateMs - account->TeamConfig().aidSendInterval;
}

bool TeamAidViewModel::IsItMe() const {
    return userId == SignedIn::DbId();
}

// Afterwards the update has an end date too, so MessageDateMs can place it where the request
// stood. Each side keeps its own availableToSend.
void TeamAidViewModel::Sync(TeamAidViewModel& update) {
    collectedCount = update.collectedCount;
    update.name = name;
    update.photoUrl = photoUrl;
    update.finishDateMs = finishDateMs;
}

void TeamAidViewModel::Parse(const SFSObject& data) {
    userId = data.Get<int>("u");
    collectedCount = data.Get<int>("c");
    // The name marks a fresh request. Without it finishDateMs stays empty, which MessageDateMs
    // relies on.
    if (data.ContainsKey("n")) {
        name = data.Get<QString>("n");
        photoUrl = data.Get<QString>("p");
        finishDateMs = data.Get<qint64>("f");
    }
    availableToSend = data.Get<bool>("a");
}

void SetTeamChatViewModel::Parse(const SFSObject& data) {
    messages = SFSUtils::GetArray(data.Get<SFSArray>("m"), MakeResponse<TeamChatViewModel, SFSObject>);
    aids = SFSUtils::GetArray(data.Get<SFSArray>("a"), MakeResponse<TeamAidViewModel, SFSObject>);
    // Tells a chat that was loaded but has no entries from one not loaded yet.
    isFetched = true;
}

}  // namespace tessel
