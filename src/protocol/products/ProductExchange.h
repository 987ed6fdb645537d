#pragma once

#include "app/vocabulary/Products.h"
#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"

namespace tessel {

/// Where an offer may be shown.
NAMED_ENUM(EXCHANGE_PLACES, STORE = 0, MINI_PROFILE = 1, IN_HOUSE_AD = 2, GLOBAL_CHAT = 3);

/// One length of a timed product, and its price in tessel money.
class ExchangeDuration : public ServerResponse {
public:
    /// Reads the "exchangeDurations" of an offer, a pack or an avatar.
    static std::vector<ExchangeDuration> ConvertToList(const SFSObject& owner);

    int Index() const { return index; }
    qint64 DurationMs() const { return durationMs; }
    qint64 Money() const { return money; }

private:
    void Parse(const SFSObject& data) override;

    int index = 0;
    qint64 durationMs = 0;
    qint64 money = 0;
};

/// The offer of one premium feature for tessel money.
class ProductExchangeViewModel {
public:
    ProductExchangeViewModel() = default;
    explicit ProductExchangeViewModel(const SFSObject& data);
    /// Stands for a feature that is not offered: neither valid nor free.
    static ProductExchangeViewModel GetEmptyProductExchange() { return {}; }

    PRODUCT_TYPES ProductType() const { return productType; }
    const std::vector<ExchangeDuration>& Durations() const { return durations; }
    bool IsValid() const { return isValid; }
    const std::vector<EXCHANGE_PLACES>& Places() const { return places; }
    bool IsOfferedAt(EXCHANGE_PLACES place) const;
    bool IsFree() const { return isValid && durations.empty(); }

private:
    PRODUCT_TYPES productType{};
    std::vector<ExchangeDuration> durations;
    bool isValid = false;
    std::vector<EXCHANGE_PLACES> places;
};

/// Buys a product with tessel money.
class ProductExchangeRequest : public AbstractSFSZoneRequest {
public:
    ProductExchangeRequest(PRODUCT_TYPES productType, int durationIndex, std::optional<int> id = {})
        : productType(productType), durationIndex(durationIndex), id(id) {}

    QString CMD() const override;
    SFSObject Params() const override;

    PRODUCT_TYPES ProductType() const { return productType; }
    int DurationIndex() const { return durationIndex; }
    /// Which avatar or pack.
    std::optional<int> Id() const { return id; }
    /// Lets a button recognise its own purchase.
    bool Equals(const ProductExchangeRequest& other) const;

private:
    PRODUCT_TYPES productType{};
    int durationIndex = 0;
    std::optional<int> id;
};

/// Whether the last exchange went through.
class ProductExchangeResponse : public ServerResponse {
public:
    bool IsSuccess() const { return isSuccess; }

private:
    void Parse(const SFSObject& data) override;

    bool isSuccess = false;
};

}  // namespace tessel
