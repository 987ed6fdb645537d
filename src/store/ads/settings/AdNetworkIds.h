#pragma once

#include <QJsonObject>

namespace tessel::store {

/// The packaged default ids of the older ad networks, by their names in "AdmedianConfigs.json".
class AdmedianConfigs {
public:
    AdmedianConfigs();
    static const AdmedianConfigs& Instance();

    QString Id(const QString& name) const { return currentArgs[name].toString(); }
    QString ChartboostAppId() const { return Id("chartboostAppId"); }
    QString ChartboostAppSignature() const { return Id("chartboostAppSignature"); }
    QString EngineAdsId() const { return Id("engineAdsId"); }
    QString AdColonyAppId() const { return Id("adcolonyAppId"); }

private:
    QJsonObject currentArgs;
};

/// The application ids of the older networks. They are only logged, since no place admits those networks' units.
struct AdNetworkIds {
    AdNetworkIds() { FillFromAsset(); }
    /// Reads "adNetworks".
    explicit AdNetworkIds(const QJsonObject& root);

    QString ToString() const;

    QString ChartboostAppId;
    QString ChartboostAppSignature;
    QString EngineAdsId;
    QString AdColonyAppId;

private:
    void Read(const QJsonObject& network);
    void FillFromAsset();
};

}  // namespace tessel::store
