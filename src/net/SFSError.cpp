/*
 * Turns the event of a refusal into a typed error with text for the player. ParseEvent chooses the
 * reader by the error code, because the same message field carries Base64 JSON, a ban time or
 * parameters joined by '|'. Each reader builds its error through MakeError, so errorData is never
 * null, and a message that cannot be read becomes an error with a general text.
 */
#include "net/SFSError.h"

#include <QRegularExpression>

#include "app/config/GameConfigs.h"
#include "app/localization/Localization.h"
#include "platform/system/Clock.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace tessel {
namespace {

using ErrorPtr = std::shared_ptr<const SFSError::BaseError>;

/// A hundred years: long enough to mean "for good", short enough to stay a date.
constexpr qint64 longestBanMs = 100LL * 365 * 24 * 60 * 60 * 1000;

// Fills the common fields and returns a non-const pointer, so a reader can still set the fields of
// its own Kind before the error is handed out as const.
template <class Kind = SFSError::BaseError>
std::shared_ptr<Kind> MakeError(const QString& message, short code, const QString& userMessage, LOGIN_ERRORS type) {
    auto error = std::make_shared<Kind>();
    error->errorMessage = message;
    error->errorCode = code;
    error->userErrorMessage = userMessage;
    error->genericErrorType = type;
    return error;
}

template <class Kind = SFSError::BaseError>
std::shared_ptr<Kind> FromJson(const QJsonObject& json, short code) {
    // The raw text stays in errorMessage; the player's copy is escaped because userErrorMessage is
    // markup.
    const QString message = Json::TextOf(json["errorMessage"]);
    return MakeError<Kind>(message, code, Markup::Escape(message), LOGIN_ERRORS(code));
}

ErrorPtr ReadVersionError(const QJsonObject& json, short code) {
    const auto text = [&](const char* key, const QString& fallback) {
        return json.contains(key) ? Json::TextOf(json[key]) : fallback;
    };
    const auto error = FromJson<SFSError::VersionError>(json, code);
    error->currentVersionNumber = text("currentVersionNumber", GameConfigs::Instance().AppVersion());
    error->newVersionNumber = text("newVersionNumber", "");
    error->link = text("link", GameConfigs::Instance().AppUrl());
    error->whatsNew = text("whatsNew", "");
    // Replaces the text that FromJson took from the server.
    error->userErrorMessage =
        Localization::GetText("VERSION_ERROR", {error->currentVersionNumber, error->newVersionNumber});
    return error;
}

ErrorPtr ReadAgeGateError(const QJsonObject& json, short code) {
    const auto error = FromJson<SFSError::AgeGateError>(json, code);
    // A missing field, or one of another JSON type, reads as false or 0.
    error->isFailed = json["isFailed"].toBool();
    error->maxFailCountForLock = json["maxFailCountForLock"].toInt();
    error->failCount = json["failCount"].toInt();
    error->lockRemainingTimeMs = json["lockRemainingTimeMs"].toInt();
    return error;
}

/// The game's own refusals travel as Base64 JSON inside the protocol's generic error.
ErrorPtr ReadGenericError(const QString& message, short outerCode) {
    // Aborting on a bad character keeps plain text from being half decoded into noise. Such a
    // message is kept as it came and is not tried as JSON.
    const auto decoded = QByteArray::fromBase64Encoding(message.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    const QString text = decoded ? QString::fromUtf8(*decoded) : message;
    const QJsonObject json = Json::TryParseObject(decoded ? text : "").value_or(QJsonObject());

    bool hasCode = false;
    // hasCode ends up false for a code that is missing, not a number or outside the range of a
    // short, such as 40000.
    const short code = Json::TextOf(json["errorCode"]).toShort(&hasCode);
    if (!hasCode || !json.contains("errorMessage")) {
        Log::Error("Generic Error must be JSON Data and has errorCode.\n " + text);
        return MakeError(text, outerCode, Localization::GetText("SFS_ERROR_MESSAGE_UNKNOWN"),
                         LOGIN_ERRORS::SFS_GENERIC_LOGIN_ERROR_UNKNOWN);
    }
    switch (LOGIN_ERRORS(code)) {
        case LOGIN_ERRORS::FORCE_UPDATE:
        case LOGIN_ERRORS::REGULAR_UPDATE: return ReadVersionError(json, code);
        case LOGIN_ERRORS::AGE_VALIDATION: return ReadAgeGateError(json, code);
        default: return FromJson(json, code);
    }
}

ErrorPtr ReadBanError(const QString& message, short code) {
    static const QRegularExpression wholeNumber(R"(^\s*[+-]?\d+\s*$)");
    const QString time = message.section('|', 0, 0);
    // The whole first part must be a number: "3600000|x" passes with 3600000, "1h" does not.
    if (!wholeNumber.match(time).hasMatch()) {
        return MakeError(message, code, Localization::GetText("SFS_ERROR_MESSAGE_UNKNOWN"),
                         LOGIN_ERRORS::SFS_LOGIN_ERROR);
    }
    const auto error = MakeError<SFSError::BanError>(message, code, "", LOGIN_ERRORS::USER_BANNED);
    // Read as a double and clamped, so that a count too long for a qint64 ends at the hundred-year
    // limit instead of overflowing. 3600000 gives one hour from now, a negative count a date in
    // the past.
    error->openDate =
        Clock::LocalNow().addMSecs(qint64(std::clamp<double>(time.toDouble(), -longestBanMs, longestBanMs)));
    return error;
}

ErrorPtr ReadProtocolError(const QString& message, short code) {
    QString text =
        Localization::GetTextOrDefault(QString("SFS_ERROR_MESSAGE_%1").arg(code), "SFS_ERROR_MESSAGE_UNKNOWN");
    const QStringList parts = message.split('|');
    for (int index = 0; index < parts.size(); ++index) {
        // For "a|b", {0} becomes a and {1} becomes b. A part without a placeholder is dropped, and
        // a placeholder without a part stays in the text.
        text.replace(QString("{%1}").arg(index), Markup::Escape(parts[index]));
    }
    return MakeError(message, code, text, LOGIN_ERRORS::SFS_LOGIN_ERROR);
}

}  // namespace

void SFSError::ParseEvent(const BaseEvent& event) {
    const short code = event.Get<short>("errorCode");
    const QString message = event.Get<QString>("errorMessage");
    switch (SFS_ERROR_CODES(code)) {
        case SFS_ERROR_CODES::GENERIC_ERROR: errorData = ReadGenericError(message, code); break;
        case SFS_ERROR_CODES::USER_IS_BANNED: errorData = ReadBanError(message, code); break;
        default: errorData = ReadProtocolError(message, code);
    }
}

QString SFSError::ToString() const {
    return QString("Error Message : %1  Error Code :%2")
        .arg(errorData->errorMessage, QString::number(errorData->errorCode));
}

}  // namespace tessel
