#pragma once

#include "app/vocabulary/Products.h"
#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"

// What the app earns: purchases and ads.
namespace tessel {

/// Has the server verify a store receipt and hand out the goods.
class PaymentRequest : public AbstractSFSZoneRequest {
public:
    PaymentRequest(QString receipt, float price, QString currencyCode, QString productId, STORE_PATHS path);
    QString CMD() const override { return ServerZoneCmds::PURCHASE_REQUEST; }
    SFSObject Params() const override;

    QString receipt;
    float price;
    QString currencyCode;
    QString productId;
    STORE_PATHS path;
};

/// The server's verdict on a receipt.
class PaymentVerifyResponseView : public ServerResponse {
public:
    NESTED_ENUM(RESULT_CODES, FAIL = 0, SUCCESS = 1, DUPLICATE = 2, INTERNAL_ERROR = 3);

    RESULT_CODES resultCode = RESULT_CODES::FAIL;
    QString productId;
    bool isProduction = false;

private:
    void Parse(const SFSObject& data) override;
};

/// Asks for the next step of the rewarded-video series.
class RewardedVideoSeriesRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::REWARDED_VIDEO_SERIES_REQUEST; }
};

/// An event for the server's own analytics.
class BaseOfInHouseAnalyticRequest : public AbstractSFSZoneRequest {
public:
    virtual QString EventName() const = 0;
    QString CMD() const override { return ServerZoneCmds::PURCHASE_FUNNEL; }
    SFSObject Params() const override { return {{"event_name", EventName()}}; }
};

/// What one shown ad earned.
class ImpressionAdRevenue : public BaseOfInHouseAnalyticRequest {
public:
    ImpressionAdRevenue(QString adUnitFormat, double revenue, QString currency)
        : adUnitFormat(std::move(adUnitFormat)), revenue(revenue), currency(std::move(currency)) {}
    QString EventName() const override { return "impression_ad_revenue"; }
    SFSObject Params() const override;

    QString adUnitFormat;
    double revenue;
    QString currency;
};

}  // namespace tessel
