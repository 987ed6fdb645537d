#pragma once

#include <QUrl>
#include <QVariantMap>
#include <optional>

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"

namespace tessel {

struct SandboxPrompt;

/// Facebook's sign-in, dialogs, graph and app events. Nothing but Init works before it is initialised.
class IFacebookSdk : public OutsideService<IFacebookSdk> {
public:
    struct AccessToken {
        QString text;
        QString userId;
        QStringList permissions;
    };

    struct Result {
        bool cancelled = false;
        QString error;
        /// JSON.
        QString raw;
    };

    /// An invitation to the app. Without `to`, the player picks the friends.
    struct Invitation {
        QString message;
        QStringList to;
        QStringList filters;
        QStringList excludeIds;
        std::optional<int> maxRecipients;
        QString data;
        QString title;
    };

    struct Link {
        QUrl contentURL;
        QString contentTitle;
        QString contentDescription;
        QUrl photoURL;
    };

    enum class HttpMethod { GET, POST, DELETE };
    using FormData = QMap<QString, QString>;
    using Done = std::function<void(const Result&)>;

    static IFacebookSdk& LocalProvider();

    virtual bool IsInitialized() const = 0;
    virtual void Init(Callback done) = 0;
    /// Absent while nobody is signed in.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const QStringList& permissions, Done done) = 0;
    virtual void LogOut() = 0;
    virtual void AppRequest(const Invitation& invitation, Done done) = 0;
    virtual void ShareLink(const Link& link, Done done) = 0;
    virtual void API(const QString& query, HttpMethod method, const FormData& formData, Done done) = 0;
    virtual void LogAppEvent(const QString& name, std::optional<float> valueToSum, const QVariantMap& parameters) = 0;
};

/// One test account, which stays signed in across runs. Its dialogs are sandbox sheets.
class LocalFacebookSdk : public IFacebookSdk, public LocalService {
public:
    /// What the graph says to queries that start so. Unless told, it lists the granted permissions, or nothing.
    void SetGraphAnswer(const QString& queryPrefix, const QString& json) { graphAnswers[queryPrefix] = json; }

    bool IsInitialized() const override { return isInitialized; }
    void Init(Callback done) override;
    std::optional<AccessToken> CurrentAccessToken() const override;
    void LogInWithReadPermissions(const QStringList& permissions, Done done) override;
    void LogOut() override;
    void AppRequest(const Invitation& invitation, Done done) override;
    void ShareLink(const Link& link, Done done) override;
    void API(const QString& query, HttpMethod method, const FormData& formData, Done done) override;
    void LogAppEvent(const QString& name, std::optional<float> valueToSum, const QVariantMap& parameters) override;

private:
    /// `accept` does what the player agreed to, and gives the raw result.
    void ShowDialog(const QString& error, const SandboxPrompt& sheet, std::function<QString()> accept, Done done);
    QString GraphAnswer(const QString& query) const;

    QMap<QString, QString> graphAnswers;
    bool isInitialized = false;
};

}  // namespace tessel
