#pragma once

#include <QJsonObject>
#include <optional>

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"

namespace tessel {

/// The service that switches behaviour without a new build. Its values are texts.
class IRemoteConfigService : public OutsideService<IRemoteConfigService> {
public:
    /// The error is empty on success.
    using Done = std::function<void(const QString& error)>;

    static IRemoteConfigService& LocalProvider();

    virtual void SetDefaults(const QJsonObject& defaults, Done done) = 0;
    virtual void FetchAndActivate(Done done) = 0;
    /// The activated value, else the default, else nothing.
    virtual std::optional<QString> Value(const QString& key) const = 0;
};

/// Starts out publishing "assets/config/SandboxRemoteConfig.json", where an object stands for its JSON text.
class LocalRemoteConfig : public IRemoteConfigService, public LocalService {
public:
    LocalRemoteConfig();

    QString Published(const QString& key) const { return published.value(key); }
    /// What the next fetch brings.
    void Publish(const QString& key, const QString& value) { published[key] = value; }

    void SetDefaults(const QJsonObject& values, Done done) override;
    void FetchAndActivate(Done done) override;
    std::optional<QString> Value(const QString& key) const override;

private:
    QJsonObject defaults;
    QHash<QString, QString> published;
    QHash<QString, QString> activated;
};

}  // namespace tessel
