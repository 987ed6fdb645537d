/*
 * Plays Facebook with one test account, whose whole session is a single preference: the
 * permissions granted so far, joined by commas. Sign-in writes it, LogOut deletes it, and both the
 * access token and the graph's permission list are read from it. Sign-in, invitations and shares
 * go through ShowDialog, which runs the caller's accept step once the player agrees. API calls
 * show no sheet and take their text from GraphAnswer.
 */
#include "platform/services/FacebookSdk.h"

#include <QJsonArray>

#include "platform/services/SandboxPrompt.h"
#include "platform/system/Json.h"
#include "platform/system/Preferences.h"

namespace tessel {
namespace {

/// Holds the granted permissions while the test account is signed in.
constexpr char sessionKey[] = "sandbox_facebook_session";

// Empty parts are skipped, so an empty text gives an empty list and not a list of one empty name.
QStringList GrantedPermissions() {
    return Preferences::GetString(sessionKey).split(',', Qt::SkipEmptyParts);
}

SandboxPrompt SendSheet(const QString& titleKey, const QString& words) {
    return {"games/invite", titleKey, "SANDBOX.QUOTE", {words}, {{"Send", "SANDBOX.SEND"}}};
}

}  // namespace

IFacebookSdk& IFacebookSdk::LocalProvider() {
    return Local<LocalFacebookSdk>();
}

void LocalFacebookSdk::Init(Callback done) {
    // Record runs as the lambda is made, so the failure is fixed at the time of the call. The
    // callback carries no error: after a failed Init the caller learns of it from IsInitialized.
    AnswerLater([this, done, error = Record("Init")] {
        isInitialized = error.isEmpty();
        done();
    });
}

std::optional<IFacebookSdk::AccessToken> LocalFacebookSdk::CurrentAccessToken() const {
    // The key's existence means signed in, whatever permissions it holds.
    if (!isInitialized || !Preferences::HasKey(sessionKey)) return std::nullopt;
    return AccessToken{"sandbox-facebook-token", "sandbox-facebook-user", GrantedPermissions()};
}

void LocalFacebookSdk::LogInWithReadPermissions(const QStringList& permissions, Done done) {
    // Adds to earlier grants: with "email" stored, a request for "email" and "user_friends" stores
    // "email,user_friends".
    const auto grant = [permissions] {
        QStringList granted = GrantedPermissions() + permissions;
        granted.removeDuplicates();
        Preferences::SetString(sessionKey, granted.join(','));
        return QString("{}");
    };
    const SandboxPrompt sheet{
        "avatars/8", "SANDBOX.FACEBOOK_TITLE", "SANDBOX.SIGN_IN", {}, {{"Continue", "SANDBOX.CONTINUE"}}};
    ShowDialog(Record("LogInWithReadPermissions", permissions.join(',')), sheet, grant, std::move(done));
}

void LocalFacebookSdk::LogOut() {
    Record("LogOut");
    Preferences::DeleteKey(sessionKey);
}

void LocalFacebookSdk::AppRequest(const Invitation& invitation, Done done) {
    const QString to = invitation.to.join(',');
    const auto send = [to] { return Json::Write(QJsonObject{{"request", "sandbox-request"}, {"to", to}}); };
    ShowDialog(Record("AppRequest", to), SendSheet("SANDBOX.INVITE_TITLE", invitation.message), send, std::move(done));
}

void LocalFacebookSdk::ShareLink(const Link& link, Done done) {
    const QString address = link.contentURL.toString();
    const QString words = link.contentDescription.isEmpty() ? address : link.contentDescription;
    const auto post = [] { return Json::Write(QJsonObject{{"post_id", "sandbox-post"}}); };
    ShowDialog(Record("ShareLink", address), SendSheet("SANDBOX.SHARE_TITLE", words), post, std::move(done));
}

void LocalFacebookSdk::ShowDialog(const QString& error, const SandboxPrompt& sheet, std::function<QString()> accept,
                                  Done done) {
    // A set failure is answered before any sheet appears, so accept does not run.
    if (!error.isEmpty()) return AnswerLater([done, error] { done({.error = error}); });
    sheet.Show([accept, done](const QString& choice) {
        // An empty choice means that the sheet was closed. Only the other branch calls accept, so
        // a cancelled login grants nothing.
        done(choice.isEmpty() ? Result{.cancelled = true} : Result{.raw = accept()});
    });
}

// The raw answer depends on the query alone; method and form data are ignored.
void LocalFacebookSdk::API(const QString& query, HttpMethod, const FormData&, Done done) {
    const QString error = Record("API", query);
    const Result result{.error = error, .raw = error.isEmpty() ? GraphAnswer(query) : QString()};
    AnswerLater([done, result] { done(result); });
}

QString LocalFacebookSdk::GraphAnswer(const QString& query) const {
    // QMap goes through its keys in sorted order and the first match wins, so an answer set for
    // "/me" also hides one set for "/me/friends".
    for (const auto& [prefix, json] : graphAnswers.asKeyValueRange()) {
        if (query.startsWith(prefix)) return json;
    }
    QJsonArray data;
    if (query == "/me/permissions") {
        for (const QString& name : GrantedPermissions())
            data.append(QJsonObject{{"permission", name}, {"status", "granted"}});
    }
    return Json::Write(QJsonObject{{"data", data}});
}

void LocalFacebookSdk::LogAppEvent(const QString& name, std::optional<float> valueToSum,
                                   const QVariantMap& parameters) {
    QStringList words{name};
    // Tests for presence, not for zero, so a sum of 0 is still noted.
    if (valueToSum) words.append(QString::number(*valueToSum));
    if (!parameters.isEmpty()) words.append(Json::Write(QJsonObject::fromVariantMap(parameters)));
    Record("LogAppEvent", words.join(' '));
}

}  // namespace tessel
