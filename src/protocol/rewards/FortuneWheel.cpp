/*
 * Parses the wheels' slices and the results of spins, and finds the slice that was won. A result
 * carries only an index, which WinnedItem() looks up in Items(). The free wheel's answer brings
 * its slices along, while the special wheel takes them from the online game settings at the time
 * of the call.
 */
#include "protocol/rewards/FortuneWheel.h"

#include "app/GameManager.h"
#include "app/utils/EngineUtils.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "platform/system/Log.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel {
namespace {

const CommandFamily family([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::RUN_FORTUNE_WHEEL, hub.OnRunFortuneWheel);
    commands.AddResponse(ServerZoneCmds::RUN_FORTUNE_WHEEL_IAP, hub.OnRunSpecialFortuneWheel);
});

}  // namespace

void FortuneWheelItemModel::Parse(const SFSObject& data) {
    productItem = tessel::ProductItem(data.Require<SFSObject>("productItem"));
    displayChance = ReadOr(data, "displayChance", 0);
    // The server switches the colour on with one key and states it in another.
    if (data.ContainsKey("color")) Log::Guard([&] { color = EngineUtils::HexToColor(data.Get<QString>("colorHex")); });
    // Forces full opacity whatever alpha the conversion gave. Without a "color" key the optional
    // stays empty.
    if (color) color->setAlpha(255);
}

// Comparing whole slice lists in RunFortuneWheelResponse::Parse relies on this, so a slice that
// differs only in colour does not set isItemsChanged.
bool FortuneWheelItemModel::operator==(const FortuneWheelItemModel& other) const {
    return displayChance == other.displayChance && productItem.ProductType() == other.productItem.ProductType() &&
           productItem.Value() == other.productItem.Value();
}

void BaseOfWheelConfigViewModel::Parse(const SFSObject& data) {
    // A missing list is read as a wheel without slices.
    items = SFSUtils::GetArray(ReadOr<SFSArray>(data, "items"), ParseAs<FortuneWheelItemModel>);
}

void FortuneWheelConfigViewModel::Parse(const SFSObject& data) {
    BaseOfWheelConfigViewModel::Parse(data);
    rewardMultiplier = ReadOr(data, "moreRewardMultiplier", 0.0f);
}

std::optional<FortuneWheelItemModel> BaseOfRunFortuneWheelResponse::WinnedItem() const {
    // Items() returns a copy, and for the special wheel reads the settings anew, so one copy
    // serves both the range check and the lookup.
    const FortuneWheelItems slices = Items();
    // With 8 slices the indexes 0 to 7 are valid; 8 or -1 gives nothing. std::ssize keeps the
    // comparison signed.
    if (fortuneWheelIndex < 0 || fortuneWheelIndex >= std::ssize(slices)) return std::nullopt;
    return slices[fortuneWheelIndex];
}

void BaseOfRunFortuneWheelResponse::Parse(const SFSObject& data) {
    fortuneWheelIndex = data.Get<int>("fortuneWheelIndex");
}

void RunFortuneWheelResponse::Parse(const SFSObject& data) {
    // The base reads the index, without which WinnedItem() would stay at slice 0.
    BaseOfRunFortuneWheelResponse::Parse(data);
    rewardMultiplier = data.Get<float>("moreRewardMultiplier");
    items = SFSUtils::GetArray(data.Require<SFSArray>("fortuneWheelItems"), ParseAs<FortuneWheelItemModel>);

    // Compared now, because the settings take over these slices before any screen hears of them.
    const auto settings = GameManager::OnlineGameSettings();
    // With no settings to compare against, the slices count as changed.
    isItemsChanged = !settings || settings->FortuneWheel().Items() != items;
}

// Without settings the list is empty, so WinnedItem() then returns nothing for any index.
FortuneWheelItems RunFortuneWheelResponseIAP::Items() const {
    const auto settings = GameManager::OnlineGameSettings();
    return settings ? settings->SpecialWheel().Items() : FortuneWheelItems();
}

QString RunFortuneWheelFreeRequest::CMD() const {
    return ServerZoneCmds::RUN_FORTUNE_WHEEL;
}

QString RunFortuneWheelIAPRequest::CMD() const {
    return ServerZoneCmds::RUN_FORTUNE_WHEEL_IAP;
}

QString ClaimFortuneWheelRequest::CMD() const {
    return ServerZoneCmds::CLAIM_FORTUNE_WHEEL;
}

}  // namespace tessel
