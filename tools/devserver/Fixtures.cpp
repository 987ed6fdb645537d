/*
 * Turns JSON into typed protocol objects and combines them. A key may carry a type after a colon,
 * as in "endsAt:fromNow"; FromJson splits it and Typed picks the reader, while nested objects come
 * back to FromJson through Untyped. LoadFixtures parses each file and merges it into one object,
 * which Merge and LeaveOut can change later.
 */
#include "devserver/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "platform/system/Clock.h"
#include "platform/system/Error.h"

namespace tessel::devserver {
namespace {

using sfs::SFSValue;

SFSValue Untyped(const QJsonValue& json) {
    if (json.isBool()) return json.toBool();
    if (json.isString()) return json.toString();
    if (json.isObject()) return FromJson(json.toObject());
    if (json.isArray()) {
        SFSArray array;
        for (const QJsonValue element : json.toArray()) array.Add(Untyped(element));
        return array;
    }
    if (!json.isDouble()) return {};
    const qint64 whole = json.toInteger();
    // A fraction or a number too large for 64 bits does not survive the round trip and stays a
    // double. So 5 becomes an int, 3000000000 a 64-bit integer and 2.5 a double.
    if (double(whole) != json.toDouble()) return json.toDouble();
    return std::in_range<int>(whole) ? SFSValue(int(whole)) : SFSValue(whole);
}

template <class T>
T Scalar(const QJsonValue& json) {
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, bool>) {
        return Untyped(json).As<T>();
    } else {
        if (!json.isDouble()) throw Error("Expected a number");
        // Whole numbers skip the detour through double, which would round large 64-bit values.
        return std::is_integral_v<T> ? T(json.toInteger()) : T(json.toDouble());
    }
}

template <class T>
SFSValue One(const QJsonValue& json) {
    return Scalar<T>(json);
}

// Gives a list of one primitive type, which even an empty list keeps. Without a type, a JSON list
// becomes an SFSArray of separately typed values.
template <class List>
SFSValue Many(const QJsonValue& json) {
    if (!json.isArray()) throw Error("Expected a list");
    List list;
    for (const QJsonValue element : json.toArray()) list.push_back(Scalar<typename List::value_type>(element));
    return list;
}

// The JSON holds an offset in milliseconds: 60000 means one minute after the text is read, and a
// negative one lies in the past. The result is a fixed time that does not move on with later
// sign-ins.
SFSValue FromNow(const QJsonValue& json) {
    return Clock::UtcMs() + Scalar<qint64>(json);
}

SFSValue Typed(const QString& type, const QJsonValue& json) {
    // There is no "int", because a plain number that fits is one already; writing it is an error,
    // like any other unknown type.
    static const std::map<QString, SFSValue (*)(const QJsonValue&)> readers{
        {"", Untyped},
        {"byte", One<quint8>},
        {"short", One<short>},
        {"long", One<qint64>},
        {"float", One<float>},
        {"double", One<double>},
        {"fromNow", FromNow},
        {"bool[]", Many<std::vector<bool>>},
        {"short[]", Many<std::vector<short>>},
        {"int[]", Many<std::vector<int>>},
        {"long[]", Many<std::vector<qint64>>},
        {"float[]", Many<std::vector<float>>},
        {"double[]", Many<std::vector<double>>},
        {"string[]", Many<QStringList>},
    };
    const auto reader = readers.find(type);
    if (reader == readers.end()) throw Error("Unknown type");
    return reader->second(json);
}

SFSObject Parse(const QByteArray& text, const QString& source) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (!document.isObject())
        throw Error(QString("%1 at byte %2 of %3").arg(error.errorString()).arg(error.offset).arg(source));
    return FromJson(document.object());
}

// Objects merge key by key and SFSArrays are joined, so [1, 2] and [3] give [1, 2, 3]. Anything
// else is replaced, including typed lists such as "int[]" and values whose type differs.
SFSValue Merged(const SFSValue* old, const SFSValue& more) {
    if (!old || old->Type() != more.Type()) return more;
    if (old->If<SFSObject>()) {
        SFSObject object = old->As<SFSObject>();
        Merge(object, more.As<SFSObject>());
        return object;
    }
    if (old->If<SFSArray>()) {
        SFSArray array = old->As<SFSArray>();
        for (const SFSValue& element : more.As<SFSArray>()) array.Add(element);
        return array;
    }
    return more;
}

}  // namespace

SFSObject FromJson(const QJsonObject& json) {
    SFSObject object;
    for (const QString& key : json.keys()) {
        try {
            object.Put(key.section(':', 0, 0), Typed(key.section(':', 1), json[key]));
        } catch (const Error& error) {
            // Each level puts its key in front as the error rises, giving for example "player >
            // coin:long > Expected a number".
            throw Error(key + " > " + error.Message());
        }
    }
    return object;
}

SFSObject FromJson(const char* text) {
    return Parse(text, "the text");
}

void Merge(SFSObject& into, const SFSObject& more) {
    // For a new key Value gives null, and Merged then returns the new value as it is.
    for (const auto& [key, value] : more) into.Put(key, Merged(into.Value(key), value));
}

// Follows the shape of `entries`: an object leads deeper, and a list names the ids to drop from
// the list held there. Keys that `from` lacks are skipped, but a different kind of value throws.
void LeaveOut(SFSObject& from, const SFSObject& entries) {
    for (const auto& [key, what] : entries) {
        const SFSValue* held = from.Value(key);
        if (!held) continue;
        if (const auto* inner = what.If<SFSObject>(); inner && held->If<SFSObject>()) {
            SFSObject object = held->As<SFSObject>();
            LeaveOut(object, *inner);
            from.Put(key, object);
        } else if (const auto* ids = what.If<SFSArray>(); ids && held->If<SFSArray>()) {
            SFSArray kept;
            for (const SFSValue& element : held->As<SFSArray>()) {
                const auto* entry = element.If<SFSObject>();
                const SFSValue* id = entry ? entry->Value("id") : nullptr;
                // Elements that are no objects, or have no "id", cannot be named and so stay.
                if (!id || std::ranges::find(*ids, *id) == ids->end()) kept.Add(element);
            }
            from.Put(key, kept);
        } else {
            throw Error(key + " > Expected an object or a list of ids");
        }
    }
}

SFSObject LoadFixtures(const QString& httpUrl) {
    const QDir folder(":/devserver/fixtures");
    QStringList names = folder.entryList({"*.json"}, QDir::Files, QDir::Name);
    // Puts core.json first and leaves the rest in order of name. The order matters, since later
    // files override single values and append to lists.
    std::ranges::stable_partition(names, [](const QString& name) { return name == "core.json"; });

    SFSObject fixtures;
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        file.open(QFile::ReadOnly);
        Merge(fixtures, Parse(file.readAll().replace("{http}", httpUrl.toUtf8()), name));
    }
    return fixtures;
}

}  // namespace tessel::devserver
