/*
 * Implements the typed values, arrays and keyed objects that messages are made of. A value pairs a
 * wire type with a QVariant, and each typed read compares that wire type with the one listed for
 * the requested C++ type before it touches the data. Arrays and objects build their reads on this
 * check and add the index or key to the error. Objects keep their entries in a list and search it
 * from the front. JSON output and equality walk nested values recursively.
 */
#include "platform/sfs/SFSObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "platform/sfs/WireTypes.h"
#include "platform/system/Error.h"

namespace tessel::sfs {
namespace {

template <class T>
constexpr SFSDataType wireTypeOf = SFSDataType::NULL_VALUE;

#define SFS_NAME_TYPE(Held, WIRE) \
    template <>                   \
    constexpr SFSDataType wireTypeOf<Held> = SFSDataType::WIRE;
// Gives each listed C++ type its wire type. A type outside the list keeps the NULL_VALUE above.
SFS_WIRE_TYPES(SFS_NAME_TYPE)

template <class T>
QJsonValue JsonOf(const T& held) {
    if constexpr (std::is_null_pointer_v<T>) {
        return QJsonValue::Null;
    } else if constexpr (std::is_same_v<T, SFSValue>) {
        return held.ToJsonValue();
    } else if constexpr (std::is_same_v<T, SFSObject>) {
        return held.ToJsonObject();
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QString>) {
        return held;
    } else {
        // What remains are the containers, whose elements go through the same choice, so nested
        // arrays and objects convert to any depth.
        QJsonArray array;
        for (const auto& element : held) array.append(JsonOf(element));
        return array;
    }
}

}  // namespace

// Each constructor must store exactly the C++ type that belongs to its wire type, because If casts
// the stored pointer on the strength of that type alone.
SFSValue::SFSValue(bool value) : type(SFSDataType::BOOL), data(value) {}
SFSValue::SFSValue(quint8 value) : type(SFSDataType::BYTE), data(QVariant::fromValue(value)) {}
SFSValue::SFSValue(short value) : type(SFSDataType::SHORT), data(QVariant::fromValue(value)) {}
SFSValue::SFSValue(int value) : type(SFSDataType::INT), data(value) {}
SFSValue::SFSValue(qint64 value) : type(SFSDataType::LONG), data(value) {}
SFSValue::SFSValue(float value) : type(SFSDataType::FLOAT), data(value) {}
SFSValue::SFSValue(double value) : type(SFSDataType::DOUBLE), data(value) {}
SFSValue::SFSValue(const QString& value) : type(SFSDataType::UTF_STRING), data(value) {}
SFSValue::SFSValue(const char* value) : SFSValue(QString::fromUtf8(value)) {}
SFSValue::SFSValue(const QByteArray& value) : type(SFSDataType::BYTE_ARRAY), data(value) {}
SFSValue::SFSValue(std::vector<bool> value) : type(SFSDataType::BOOL_ARRAY), data(QVariant::fromValue(value)) {}
SFSValue::SFSValue(std::vector<short> value) : type(SFSDataType::SHORT_ARRAY), data(QVariant::fromValue(value)) {}
SFSValue::SFSValue(std::vector<int> value) : type(SFSDataType::INT_ARRAY), data(QVariant::fromValue(value)) {}
SFSValue::SFSValue(std::vector<qint64> value) : type(SFSDataType::LONG_ARRAY), data(QVariant::fromValue(value)) {}
SFSValue::SFSValue(std::vector<float> value) : type(SFSDataType::FLOAT_ARRAY), data(QVariant::fromValue(value)) {}
SFSValue::SFSValue(std::vector<double> value) : type(SFSDataType::DOUBLE_ARRAY), data(QVariant::fromValue(value)) {}
SFSValue::SFSValue(const QStringList& value) : type(SFSDataType::UTF_STRING_ARRAY), data(value) {}
SFSValue::SFSValue(const SFSArray& value) : type(SFSDataType::SFS_ARRAY), data(QVariant::fromValue(value)) {}
SFSValue::SFSValue(const SFSObject& value) : type(SFSDataType::SFS_OBJECT), data(QVariant::fromValue(value)) {}

SFSValue SFSValue::Text(const QString& value) {
    SFSValue text(value);
    // Only the wire type changes; the data stays a QString. A text and a plain string of the same
    // characters are therefore not equal.
    text.type = SFSDataType::TEXT;
    return text;
}

template <class T>
const T* SFSValue::If() const {
    // Both kinds of string hold a QString, so a text can be read as one.
    const SFSDataType heldType = type == SFSDataType::TEXT ? SFSDataType::UTF_STRING : type;
    // Nothing is converted: an INT of 5 asked for as qint64 gives null. The pointer leads into
    // this value's own data and lasts no longer than that.
    return heldType == wireTypeOf<T> ? static_cast<const T*>(data.constData()) : nullptr;
}

template <class T>
const T& SFSValue::As() const {
    if (const T* held = If<T>()) return *held;
    throw Error(QString("Expected %1 but found %2").arg(EnumName(wireTypeOf<T>), EnumName(type)));
}

template <class T>
const T& SFSArray::Held(int index) const {
    const SFSValue& value = At(index);
    if (const T* held = value.If<T>()) return *held;
    throw Error(QString("Element %1: expected %2 but found %3")
                    .arg(index)
                    .arg(EnumName(wireTypeOf<T>), EnumName(value.Type())));
}

template <class T>
const T& SFSObject::Held(QAnyStringView key) const {
    // This throws first for a missing key or a null, so the error below is about a wrong type
    // only.
    const SFSValue& value = Present(key);
    if (const T* held = value.If<T>()) return *held;
    throw Error(QString("\"%1\": expected %2 but found %3")
                    .arg(key.toString(), EnumName(wireTypeOf<T>), EnumName(value.Type())));
}

#define SFS_INSTANTIATE(Type, WIRE)                             \
    template const Type* SFSValue::If<Type>() const;            \
    template const Type& SFSValue::As<Type>() const;            \
    template const Type& SFSArray::Held<Type>(int index) const; \
    template const Type& SFSObject::Held<Type>(QAnyStringView key) const;
// The template bodies are in this file, so other files can link only against the types
// instantiated here.
SFS_WIRE_TYPES(SFS_INSTANTIATE)

QJsonValue SFSValue::ToJsonValue() const {
    return Visit(*this, [](const auto& held) { return JsonOf(held); });
}

bool SFSValue::operator==(const SFSValue& other) const {
    // The wire types are compared first, which is why As cannot throw below.
    return type == other.type && Visit(*this, [&]<class T>(const T& held) {
               if constexpr (std::is_null_pointer_v<T>) {
                   return true;
               } else {
                   return held == other.As<T>();
               }
           });
}

SFSArray& SFSArray::Add(SFSValue value) {
    values.append(std::move(value));
    return *this;
}

const SFSValue& SFSArray::At(int index) const {
    if (index < 0 || index >= Size()) throw Error(QString("No element %1 in an array of %2").arg(index).arg(Size()));
    return values[index];
}

SFSObject SFSArray::GetSFSObject(int index) const {
    return Get<SFSObject>(index);
}

bool SFSArray::operator==(const SFSArray& other) const {
    // Unlike the keys of an object, the order of elements counts.
    return values == other.values;
}

SFSObject::SFSObject(std::initializer_list<Entry> entries) {
    // Put lets a repeated key overwrite: {"a", 1}, {"a", 2} leaves one entry of 2, where
    // FromEntries would keep both and reads would find 1.
    for (const Entry& entry : entries) Put(entry.key, entry.value);
}

SFSObject SFSObject::FromEntries(QList<Entry> entries) {
    SFSObject object;
    object.entries = std::move(entries);
    return object;
}

const SFSValue* SFSObject::Value(QAnyStringView key) const {
    const QString wanted = key.toString();
    for (const Entry& entry : entries) {
        // The pointer leads into the entry list, so it must not be used after a Put or Remove on
        // this object.
        if (entry.key == wanted) return &entry.value;
    }
    return nullptr;
}

bool SFSObject::IsNull(QAnyStringView key) const {
    const SFSValue* value = Value(key);
    return !value || value->IsNull();
}

const SFSValue& SFSObject::Present(QAnyStringView key) const {
    const SFSValue* value = Value(key);
    // A null counts as missing here, as it does for Get and Find.
    if (!value || value->IsNull()) throw Error(QString("The message lacks \"%1\"").arg(key.toString()));
    return *value;
}

QStringList SFSObject::GetKeys() const {
    QStringList keys;
    for (const Entry& entry : entries) keys.append(entry.key);
    return keys;
}

SFSObject& SFSObject::Put(const QString& key, SFSValue value) {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    if (found == entries.end()) {
        entries.append({key, std::move(value)});
    } else {
        // The entry keeps its place: putting a, b and then a again leaves the order a, b.
        found->value = std::move(value);
    }
    return *this;
}

void SFSObject::Remove(QAnyStringView key) {
    // Takes out every entry with the key, including repeats that came through FromEntries.
    entries.removeIf([unwanted = key.toString()](const Entry& entry) { return entry.key == unwanted; });
}

QJsonObject SFSObject::ToJsonObject() const {
    QJsonObject json;
    // QJsonObject sorts its keys, so the order in which they were put is lost in the JSON.
    for (const Entry& entry : entries) json.insert(entry.key, entry.value.ToJsonValue());
    return json;
}

QString SFSObject::ToJson() const {
    return QString::fromUtf8(QJsonDocument(ToJsonObject()).toJson(QJsonDocument::Compact));
}

bool SFSObject::operator==(const SFSObject& other) const {
    // With unique keys, equal sizes and a match for each entry on one side are enough: {a: 1, b:
    // 2} equals {b: 2, a: 1}, while {a: 1} already differs by size.
    return Size() == other.Size() && std::ranges::all_of(entries, [&](const Entry& entry) {
               const SFSValue* counterpart = other.Value(entry.key);
               return counterpart && *counterpart == entry.value;
           });
}

}  // namespace tessel::sfs
