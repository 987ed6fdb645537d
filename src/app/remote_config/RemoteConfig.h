#pragma once

#include <QJsonObject>
#include <optional>
#include <vector>

#include "platform/system/Callback.h"

namespace tessel {

/// A source of remote values.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Nothing, with an error in the log, when the key is not known.
    virtual std::optional<QJsonValue> GetConfigValue(const QString& configKey) const = 0;
    /// Calls back once the start-up fetch has ended, well or badly; at once when it already has.
    virtual void WhenSynced(Callback callback) = 0;
};

/// The defaults that ship in GameConfigs.
class RemoteConfigEmbedded : public IRemoteConfig {
public:
    RemoteConfigEmbedded();

    std::optional<QJsonValue> GetConfigValue(const QString& configKey) const override;
    void WhenSynced(Callback callback) override { callback(); }

protected:
    const QJsonObject embededConfig;
};

/// Puts the service's values in front of the embedded ones, once they are fetched.
class RemoteConfigFirebase : public RemoteConfigEmbedded, public Tracked {
public:
    RemoteConfigFirebase();

    std::optional<QJsonValue> GetConfigValue(const QString& configKey) const override;
    void WhenSynced(Callback callback) override;

private:
    void OnDependencyChecked();
    void OnDefaultsSet(const QString& error);
    void OnFetched(const QString& error);
    void Fail(const QString& error);
    void FinishSync();

    /// How far the start-up fetch came, for the log when it fails.
    QString trace = "Init remote config\n";
    std::vector<Callback> waiting;
    bool isSynced = false;
    bool isInitialized = false;
};

}  // namespace tessel
