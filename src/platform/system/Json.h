#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include <vector>

namespace tessel {

/// Reads and writes Qt's JSON values. Whole numbers keep all 64 bits.
namespace Json {

/// Any JSON value, also a bare number, text or null. Throws when the text is not JSON.
QJsonValue Parse(const QString& text);
/// Throws unless the text is one JSON object.
QJsonObject ParseObject(const QString& text);
std::optional<QJsonObject> TryParseObject(const QString& text);

/// The object in a file or resource. Nothing when it is missing; a damaged or oversized one is also logged as an error.
std::optional<QJsonObject> ReadFile(const QString& path);
/// The same for a file that is refused beyond `maxBytes`, as Files::Read does.
std::optional<QJsonObject> ReadFile(const QString& path, qint64 maxBytes);

/// Compact JSON. An object's keys come out sorted; see OrderedJson.
QString Write(const QJsonValue& value);

/// The value as a person would write it: a text without quotes, "True" or "False", nothing for null.
QString TextOf(const QJsonValue& value);

/// Writes every character outside printable ASCII in a JSON text as a \u escape.
QByteArray ToAscii(const QString& json);

}  // namespace Json

/// A JSON object that is written in the order in which its members were first set.
class OrderedJson {
public:
    OrderedJson() = default;
    OrderedJson(std::initializer_list<std::pair<QString, QJsonValue>> values);

    void Set(const QString& key, const QJsonValue& value);
    /// `json` must be a valid JSON text.
    void SetJson(const QString& key, const QString& json);

    bool IsEmpty() const { return members.empty(); }
    QString ToText() const;

private:
    std::vector<std::pair<QString, QString>> members;
};

}  // namespace tessel
