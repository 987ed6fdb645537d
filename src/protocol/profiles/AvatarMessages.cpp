/*
 * Reads the avatars the server offers and tells whether the user may wear one now. The right to a
 * priced avatar is a remaining time kept by the account, so the answer can change without the
 * avatar changing.
 */
#include "protocol/profiles/AvatarMessages.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "app/vocabulary/Products.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel {
namespace {

const CommandFamily avatarCommands([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::GET_AVATAR_LIST, hub.OnGetAvatarList);
    commands.AddEcho(ServerZoneCmds::UPDATE_AVATAR, hub.OnUpdateAvatar);
});

}  // namespace

bool AvatarViewModel::CanUse() const {
    const auto account = GameManager::Account();
    // Without an account only free avatars can be used. For the others the time must be above 0,
    // so an expired avatar is refused.
    return IsFree() || (account && account->GetProductRemainingTime(PRODUCT_TYPES::AVATAR, id) > 0);
}

void AvatarViewModel::Parse(const SFSObject& data) {
    id = data.Get<int>("id");
    url = GameConfigs::CombineBaseUrl(data.Get<QString>("name"));
    category = AVATAR_CATEGORY(ReadOr(data, "category", 0));
    order = ReadOr(data, "order", 0);
    durations = ExchangeDuration::ConvertToList(data);
}

void GetAvatarListResponse::Parse(const SFSObject& data) {
    avatars = SFSUtils::GetArray(data.Require<SFSArray>("avatars"), ParseAs<AvatarViewModel>);
    // The limit falls back to 50 when the server sends none, whereas the avatar list itself is
    // required.
    maxRecentlyCount = ReadOr(data, "maxRecentlyCount", 50);
}

}  // namespace tessel
