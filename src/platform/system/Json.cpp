/*
 * Converts between text and Qt's JSON values. The object and file readers all go through Parse,
 * whose failures travel as Error until TryParseObject or ReadFile turns them into an empty
 * optional. OrderedJson keeps each member as already serialized text, because a QJsonObject would
 * sort the keys, and joins them in ToText.
 */
#include "platform/system/Json.h"

#include <QJsonDocument>

#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace tessel {

QJsonValue Json::Parse(const QString& text) {
    const QStringView body = QStringView(text).mid(text.startsWith(QChar::ByteOrderMark) ? 1 : 0);
    // Qt reads only objects and arrays, so the value travels inside an array.
    QJsonParseError problem;
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + body.toUtf8() + ']', &problem).array();
    if (problem.error != QJsonParseError::NoError) throw Error("Invalid JSON: " + problem.errorString());
    // Inside the brackets "1,2" is valid but gives two elements, and blank text gives none, so
    // both are refused here.
    if (wrapper.size() != 1) throw Error("Invalid JSON: expected exactly one value");
    return wrapper.first();
}

QJsonObject Json::ParseObject(const QString& text) {
    const QJsonValue value = Parse(text);
    if (!value.isObject()) throw Error("Invalid JSON: expected an object");
    return value.toObject();
}

std::optional<QJsonObject> Json::TryParseObject(const QString& text) {
    try {
        return ParseObject(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::optional<QJsonObject> Json::ReadFile(const QString& path) {
    return ReadFile(path, Files::usualMaxBytes);
}

std::optional<QJsonObject> Json::ReadFile(const QString& path, qint64 maxBytes) {
    try {
        // A missing file falls through to the final return without a log entry; only a thrown
        // Error is logged.
        if (const std::optional<QByteArray> content = Files::Read(path, maxBytes))
            return ParseObject(QString::fromUtf8(*content));
    } catch (const Error& error) {
        Log::Error("Ignoring " + path + ". " + error.Message());
    }
    return std::nullopt;
}

QString Json::Write(const QJsonValue& value) {
    QJsonArray wrapper;
    wrapper.append(value);
    const QByteArray wrapped = QJsonDocument(wrapper).toJson(QJsonDocument::Compact);
    // Cuts off the wrapper's brackets: 5 is written as "[5]", and one byte from index 1 leaves
    // "5".
    return QString::fromUtf8(wrapped.sliced(1, wrapped.size() - 2));
}

QString Json::TextOf(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    if (value.isBool()) return value.toBool() ? "True" : "False";
    if (value.isNull() || value.isUndefined()) return {};
    return Write(value);
}

QByteArray Json::ToAscii(const QString& json) {
    QByteArray ascii;
    for (const QChar unit : json) {
        if (unit >= ' ' && unit <= '~') {
            ascii += unit.toLatin1();
        } else {
            ascii += "\\u" + QByteArray::number(unit.unicode(), 16).rightJustified(4, '0');
        }
    }
    return ascii;
}

OrderedJson::OrderedJson(std::initializer_list<std::pair<QString, QJsonValue>> values) {
    for (const auto& [key, value] : values) Set(key, value);
}

void OrderedJson::Set(const QString& key, const QJsonValue& value) {
    SetJson(key, Json::Write(value));
}

void OrderedJson::SetJson(const QString& key, const QString& json) {
    for (auto& [name, value] : members) {
        if (name != key) continue;
        // Replacing in place keeps the first position: after setting a, b and a again, a is still
        // written first.
        value = json;
        return;
    }
    members.emplace_back(key, json);
}

QString OrderedJson::ToText() const {
    QStringList parts;
    for (const auto& [key, json] : members) parts.append(Json::Write(key) + ':' + json);
    return '{' + parts.join(',') + '}';
}

}  // namespace tessel
