#pragma once

#include <QMap>
#include <QUrl>
#include <QVariant>
#include <vector>

namespace tessel {

/// Query pairs, in the order in which they are written.
using QueryParams = std::vector<std::pair<QString, QVariant>>;

/// Building and reading addresses.
namespace HttpCrossUtils {

/// Appends the pairs, percent-encoded. What does not parse is logged and gives the configured "fallbackUrl".
QUrl CombineURL(const QString& baseUrl, const QueryParams& parametres);
QUrl CombineURL(const QString& baseUrl, const QString& function, const QueryParams& parametres);
/// Appends only the values, as steps of the path.
QUrl CombineURLIndexed(const QString& baseUrl, const QueryParams& parametres);

/// The values stay escaped. Of a repeated key the first counts.
QMap<QString, QString> ParseQueryString(const QUrl& uri);

/// Replaces the value of `key`, or appends the pair.
void SetParam(QueryParams& parametres, const QString& key, const QVariant& value);

}  // namespace HttpCrossUtils

}  // namespace tessel
