/*
 * Builds one of six messages from the table's settings and the room type, and updates its count
 * while the menu is open. The button only sends a request; the menu closes when OnSitBack arrives
 * from the server. The subscriptions last from OnAfterShow to OnBeforeHide.
 */
#include "lobby/sit_back/SitBackMenu.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "protocol/settings/GameTableSettingsViewModel.h"
#include "protocol/table/TableMessages.h"
#include "protocol/table/TableRequests.h"
#include "table/config/OnlineGameConfig.h"
#include "table/rooms/GameRoomController.h"

namespace tessel::lobby {
namespace {

// A table that kicks and punishes gives "SIT_BACK.KICK_WITH_PUNISHMENT", with "_KNOCKOUT" added in
// a knockout room.
QString MessageKey(const GameTableSettingsViewModel& rules) {
    const bool kicks = rules.KickFromSlack();
    const QString rule = kicks ? "SIT_BACK.KICK" : "SIT_BACK.FINISH";
    // Each rule has its own punishment setting, so the one that belongs to the chosen rule is
    // read.
    const bool punishes = kicks ? rules.SlackPunishmentActive() : rules.SlackPunishmentAfterFinishActive();
    if (!punishes) return rule + "_WITHOUT_PUNISHMENT";

    const bool isKnockout = GameManager::RoomController()->RoomType() == ROOM_TYPE::KNOCKOUT;
    return rule + (isKnockout ? "_WITH_PUNISHMENT_KNOCKOUT" : "_WITH_PUNISHMENT");
}

}  // namespace

void SitBackMenu::OnCreated() {
    sitBackBtn->OnClick.AddListener(this, &SitBackMenu::OnSitBackBtnClicked);
}

void SitBackMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    AudioManager::Play(SOUNDS::LIGHT_BOX);
    listening.Add(SFSObserver::Instance().OnSitBack, this, &SitBackMenu::OnSitBack);
    listening.Add(SFSObserver::Instance().OnAddSlack, this, &SitBackMenu::OnAddSlack);

    const GameTableSettingsViewModel& rules = OnlineTurnBasedGameConfig::TableSettings();
    // Kept, like the punishment, for OnAddSlack, which rewrites the message without reading the
    // settings again.
    kickFromSlack = rules.KickFromSlack();
    punishment = RoomParser::MyCurrentRoomParser().PunishmentAmountFormatted();
    const int allowedTurns = kickFromSlack ? rules.NonGamerMoveConstraint() : rules.MaxSlackAllowed();
    messageText->SetCountKeyAndParams(MessageKey(rules), allowedTurns, {allowedTurns, punishment});
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void SitBackMenu::OnBeforeHide(Answer onComplete) {
    // From here on a late OnSitBack can't ask a menu that is already closing to go back.
    listening.Clear();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

void SitBackMenu::OnAddSlack(const AddSlackViewModel& e) {
    // Only the kick message counts down; the other keeps the number it opened with.
    if (kickFromSlack) {
        messageText->SetCountKeyAndParams(messageText->Key(), e.RemainingSlackCount(),
                                          {e.RemainingSlackCount(), punishment});
    }
}

void SitBackMenu::OnSitBackBtnClicked() {
    SitBackRequest().Send();
}

}  // namespace tessel::lobby
