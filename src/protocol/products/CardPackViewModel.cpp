/*
 * Describes a card or tile design, either built in or sent by the server, and answers whether it
 * can be loaded and whether the user still has to buy it. Ownership is not stored in the pack: it
 * is looked up in the account by `dbId` at each call.
 */
#include "protocol/products/CardPackViewModel.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "net/SFSUtils.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel {

// The id stays 0 and the bundle name empty, so `IsValid()` is false for a built-in pack; having no
// durations, it counts as free.
CardPackPtr CardPackViewModel::GetLocalCardPack(PACK_TYPE type) {
    auto pack = std::make_shared<CardPackViewModel>();
    pack->packType = type;
    pack->isLocalPack = true;
    return pack;
}

bool CardPackViewModel::IsValid() const {
    if (dbId == 0) {
        Log::Error("CardPack dbId is not correct ");
        return false;
    }
    if (assetBundleName.isEmpty()) {
        Log::Error("CardPack AssetUrl is not correct ");
        return false;
    }
    return true;
}

bool CardPackViewModel::UserMustPurchase() const {
    if (IsFree()) return false;
    const auto account = GameManager::Account();
    // Without an account a priced pack counts as not owned. A remaining time of 0 means buy, 1
    // means still owned.
    return !account || account->GetProductRemainingTime(PRODUCT_TYPES::SPECIAL_CARD, dbId) <= 0;
}

void CardPackViewModel::Parse(const SFSObject& data) {
    dbId = data.Get<int>("dbId");
    highLightUrl = GameConfigs::CombineBaseUrl(data.Get<QString>("highlightUrl_2"));
    assetBundleName = data.Get<QString>("assetBundleName");
    durations = ExchangeDuration::ConvertToList(data);
    packType = PACK_TYPE(ReadOr(data, "packType", 0));
}

}  // namespace tessel
