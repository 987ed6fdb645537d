#pragma once

#include <QColor>

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "protocol/products/ProductItem.h"

namespace tessel {

/// One slice of a wheel.
class FortuneWheelItemModel : public ServerResponse {
public:
    const tessel::ProductItem& ProductItem() const { return productItem; }
    int DisplayChance() const { return displayChance; }
    std::optional<QColor> color;

    /// The colour and the product's id do not count.
    bool operator==(const FortuneWheelItemModel& other) const;

private:
    void Parse(const SFSObject& data) override;

    tessel::ProductItem productItem;
    int displayChance = 0;
};

using FortuneWheelItems = std::vector<FortuneWheelItemModel>;

/// The slices of a wheel, as the game settings give them.
class BaseOfWheelConfigViewModel : public ServerResponse {
public:
    const FortuneWheelItems& Items() const { return items; }
    void LoadItems(FortuneWheelItems newItems) { items = std::move(newItems); }

protected:
    void Parse(const SFSObject& data) override;

private:
    FortuneWheelItems items;
};

/// The free wheel, whose prize a video can raise.
class FortuneWheelConfigViewModel : public BaseOfWheelConfigViewModel {
public:
    float RewardMultiplier() const { return rewardMultiplier; }

private:
    void Parse(const SFSObject& data) override;

    float rewardMultiplier = 0;
};

/// The result of one spin.
class BaseOfRunFortuneWheelResponse : public ServerResponse {
public:
    int FortuneWheelIndex() const { return fortuneWheelIndex; }
    virtual FortuneWheelItems Items() const = 0;
    /// Nothing when the index lies outside the slices.
    std::optional<FortuneWheelItemModel> WinnedItem() const;

protected:
    void Parse(const SFSObject& data) override;

private:
    int fortuneWheelIndex = 0;
};

/// A spin of the free wheel, which brings its own slices.
class RunFortuneWheelResponse : public BaseOfRunFortuneWheelResponse {
public:
    FortuneWheelItems Items() const override { return items; }
    /// The extra share of the prize for watching a video.
    float RewardMultiplier() const { return rewardMultiplier; }
    /// The slices differ from those that the settings held when this answer came, so the wheel needs redrawing.
    bool IsItemsChanged() const { return isItemsChanged; }

private:
    void Parse(const SFSObject& data) override;

    FortuneWheelItems items;
    float rewardMultiplier = 0;
    bool isItemsChanged = false;
};

/// A spin of the special wheel, over the slices of the game settings.
class RunFortuneWheelResponseIAP : public BaseOfRunFortuneWheelResponse {
public:
    FortuneWheelItems Items() const override;
};

/// The time until the next free spin.
class FortuneWheelTimeResponse : public ServerResponse {
public:
    qint64 RemainingTime() const { return remainingTime; }

private:
    void Parse(const SFSObject& data) override { remainingTime = data.Get<qint64>("remainingTime"); }

    qint64 remainingTime = 0;
};

/// Spins the free wheel.
class RunFortuneWheelFreeRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override;
};

/// Uses one bought spin.
class RunFortuneWheelIAPRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override;
};

/// Collects the prize of a spin. `isShared` tells that the player watched the video for more.
class ClaimFortuneWheelRequest : public AbstractSFSZoneRequest {
public:
    explicit ClaimFortuneWheelRequest(bool isShared) : isShared(isShared) {}

    QString CMD() const override;
    SFSObject Params() const override { return {{"isShared", isShared}, {"isdm", true}}; }

private:
    bool isShared;
};

}  // namespace tessel
