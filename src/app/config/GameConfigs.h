#pragma once

#include <QJsonObject>
#include <QStringList>

#include "app/vocabulary/AppIdentity.h"

namespace tessel {

/// The build's configuration: ":/assets/config/GameConfigs.json", then the secrets of the environment, then whatever
/// `--config` names. The server replaces a few values after sign-in.
class GameConfigs {
public:
    /// The attribution service's credentials and event tokens.
    struct AdjustCredentials {
        QString appToken;
        qint64 secretId = 0;
        qint64 info1 = 0, info2 = 0, info3 = 0, info4 = 0;
        QString storeOpen, startCheckout, logPurchase, gameFinish, levelUp;
    };

    enum class AdjustEnvironment { Sandbox = 0, Production = 1 };

    struct AdjustBuildConfigs : AdjustCredentials {
        AdjustEnvironment environment = AdjustEnvironment::Production;
        /// From 1, verbose, to 7, silent.
        int logLevel = 5;
        bool launchDeferredDeeplink = true;
        bool sendInBackground = false;
    };

    GameConfigs() = default;
    static GameConfigs& Instance();

    /// Replaces the values that `overrides` names and keeps the rest.
    void Override(const QJsonObject& overrides);
    /// The same from a file. A missing or damaged one is logged and changes nothing.
    void OverrideFromFile(const QString& path);

    /// Makes an asset path from the server absolute.
    static QString CombineBaseUrl(const QString& url);
    static QString AddressableUrl();
    /// Ignores an empty address.
    static void SetAddressableUrl(const QString& url);

    QString AppVersion() const { return Text("appVersion"); }
    STORES Store() const { return STORES(Number("store")); }
    QString StoreAsKey() const { return EnumName(Store()).toLower(); }
    TESSEL_APP TesselApp() const { return TESSEL_APP(Number("tesselApp")); }
    bool IsOfflineActive() const { return Value("isOfflineActive").toBool(); }

    bool IsSFSDebuging() const { return Value("isSFSDebuging").toBool(); }
    QString SmartFoxServerUrl() const { return Text("smartFoxServerUrl"); }
    int Port() const { return Number("tcpPort", 9933); }
    QString Zone() const { return Text("zone"); }
    QString LoginKey() const { return Text("loginKey"); }
    QString CrmUrl() const { return Text("crmUrl"); }
    QString SupportMail() const { return Value("supportMail").toString("support@tessel.example"); }

    int MinFrameRate() const { return Number("minFrameRate"); }
    void SetMinFrameRate(int rate) { values["minFrameRate"] = rate; }
    int MaxFrameRate() const { return Number("maxFrameRate"); }
    void SetMaxFrameRate(int rate) { values["maxFrameRate"] = rate; }

    QString PrivacyURL() const { return Text("privacyURL"); }
    void SetPrivacyURL(const QString& url) { values["privacyURL"] = url; }
    QString TermOfUseURL() const { return Text("termOfUseURL"); }
    void SetTermOfUseURL(const QString& url) { values["termOfUseURL"] = url; }
    /// The app's store page.
    QString AppUrl() const { return Text("rateUs"); }
    /// Ignores an empty address, so that the rate and update buttons always lead somewhere.
    void SetAppUrl(const QString& url);
    QString BaseAssetUrl() const { return Text("baseAssetUrl"); }
    void SetBaseAssetUrl(const QString& url) { values["baseAssetUrl"] = url; }
    /// The schemes, besides http and https, that an address from outside may use.
    QStringList StoreUrlSchemes() const { return TextList("storeUrlSchemes"); }

    QString FacebookAppId() const { return Text("facebookAppId"); }
    QString GoogleWebClientId() const { return Text("googleWebClientId"); }
    void SetGoogleWebClientId(const QString& id) { values["googleWebClientId"] = id; }
    QString AppNameForAdConfig() const { return Text("appNameForAdConfig"); }
    QString ApplovinSdkKey() const { return Text("applovinSdkKey"); }
    QString SmartlookSdkKey() const { return Text("smartlookSdkKey"); }
    QString VcServer() const { return Text("vcServer"); }
    QString VcDomain() const { return Text("vcDomain"); }
    QString VcIssuer() const { return Text("vcIssuer"); }
    QString VcKey() const { return Text("vcKey"); }
    AdjustBuildConfigs AdjustBuildConfig() const;
    QJsonObject GetFirebaseRemoteConfigDefaults() const;

    /// Any entry of the file by its key, for a setting that only one feature knows.
    QJsonValue Value(const QString& key) const { return values.value(key); }
    QString Text(const QString& key) const { return Value(key).toString(); }
    QStringList TextList(const QString& key) const;
    int Number(const QString& key, int defaultValue = 0) const { return Value(key).toInt(defaultValue); }

private:
    QJsonObject values;
};

}  // namespace tessel
