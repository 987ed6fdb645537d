#include "net/http/HttpCrossUtils.h"

#include <QRegularExpression>

#include "app/config/GameConfigs.h"
#include "app/logging/Logger.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"

namespace tessel::HttpCrossUtils {
namespace {

QString Encode(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString WithSlash(const QString& address) {
    return address.endsWith('/') ? address : address + '/';
}

void RequireBase(const QString& baseUrl) {
    if (baseUrl.isEmpty()) throw Error("baseUrl can not be null or Empty");
}

}  // namespace

QUrl CombineURL(const QString& baseUrl, const QueryParams& parametres) {
    RequireBase(baseUrl);
    QString text = baseUrl;
    for (const auto& [key, value] : parametres) {
        text += text.contains('?') ? '&' : '?';
        text += Encode(key) + '=' + Encode(value.toString());
    }

    const QUrl uri(text);
    if (uri.isValid() && !uri.isRelative()) return uri;
    Logger::LogInfo("Tried uri = " + text, LOG_TAGS::GAME);
    Log::Error("Not an absolute address: " + baseUrl);
    return QUrl(GameConfigs::Instance().Text("fallbackUrl"));
}

QUrl CombineURL(const QString& baseUrl, const QString& function, const QueryParams& parametres) {
    if (function.isEmpty()) throw Error("function can not be null or Empty");
    RequireBase(baseUrl);
    return CombineURL(WithSlash(baseUrl) + function, parametres);
}

QUrl CombineURLIndexed(const QString& baseUrl, const QueryParams& parametres) {
    QStringList steps;
    for (const auto& [key, value] : parametres) steps.append(Encode(value.toString()));
    return QUrl(WithSlash(baseUrl) + steps.join('/'));
}

QMap<QString, QString> ParseQueryString(const QUrl& uri) {
    static const QRegularExpression pair(R"([?&](\w[\w.]*)=([^?&]+))");
    const QString pathAndQuery = uri.path(QUrl::FullyEncoded) + '?' + uri.query(QUrl::FullyEncoded);
    QMap<QString, QString> pairs;
    for (const QRegularExpressionMatch& match : pair.globalMatch(pathAndQuery)) {
        if (!pairs.contains(match.captured(1))) pairs.insert(match.captured(1), match.captured(2));
    }
    return pairs;
}

void SetParam(QueryParams& parametres, const QString& key, const QVariant& value) {
    const auto known = std::ranges::find(parametres, key, &QueryParams::value_type::first);
    if (known == parametres.end()) {
        parametres.emplace_back(key, value);
    } else {
        known->second = value;
    }
}

}  // namespace tessel::HttpCrossUtils
