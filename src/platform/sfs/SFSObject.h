#pragma once

#include <QAnyStringView>
#include <QJsonObject>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/system/NamedEnum.h"

namespace tessel::sfs {

class SFSArray;
class SFSObject;

NAMED_ENUM(SFSDataType, NULL_VALUE = 0, BOOL = 1, BYTE = 2, SHORT = 3, INT = 4, LONG = 5, FLOAT = 6, DOUBLE = 7,
           UTF_STRING = 8, BOOL_ARRAY = 9, BYTE_ARRAY = 10, SHORT_ARRAY = 11, INT_ARRAY = 12, LONG_ARRAY = 13,
           FLOAT_ARRAY = 14, DOUBLE_ARRAY = 15, UTF_STRING_ARRAY = 16, SFS_ARRAY = 17, SFS_OBJECT = 18, TEXT = 20);

/// One immutable value with its wire type, which follows from the C++ type it is made of.
class SFSValue {
public:
    SFSValue() = default;
    SFSValue(bool value);
    SFSValue(quint8 value);
    SFSValue(short value);
    SFSValue(int value);
    SFSValue(qint64 value);
    SFSValue(float value);
    SFSValue(double value);
    SFSValue(const QString& value);
    SFSValue(const char* value);
    SFSValue(const QByteArray& value);
    SFSValue(std::vector<bool> value);
    SFSValue(std::vector<short> value);
    SFSValue(std::vector<int> value);
    SFSValue(std::vector<qint64> value);
    SFSValue(std::vector<float> value);
    SFSValue(std::vector<double> value);
    SFSValue(const QStringList& value);
    SFSValue(const SFSArray& value);
    SFSValue(const SFSObject& value);
    /// A pointer would otherwise pass as a bool.
    SFSValue(const void*) = delete;

    /// A string that may be longer than 32,767 bytes.
    static SFSValue Text(const QString& value);

    SFSDataType Type() const { return type; }
    bool IsNull() const { return type == SFSDataType::NULL_VALUE; }

    /// The value when it is exactly a T (one of the constructors' types), else null.
    template <class T>
    const T* If() const;
    /// The value; throws when it is not exactly a T.
    template <class T>
    const T& As() const;

    QJsonValue ToJsonValue() const;
    bool operator==(const SFSValue& other) const;

private:
    SFSDataType type = SFSDataType::NULL_VALUE;
    QVariant data;
};

/// An indexed list of values. Cheap to copy.
class SFSArray {
public:
    SFSArray() = default;
    explicit SFSArray(QList<SFSValue> values) : values(std::move(values)) {}

    int Size() const { return int(values.size()); }
    SFSArray& Add(SFSValue value);

    /// Throws for an index out of range.
    const SFSValue& At(int index) const;
    /// Throws for an index out of range or another type.
    template <class T>
    T Get(int index) const {
        return Held<T>(index);
    }
    SFSObject GetSFSObject(int index) const;

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    bool operator==(const SFSArray& other) const;

private:
    template <class T>
    const T& Held(int index) const;

    QList<SFSValue> values;
};

/// Values by key, in the order they were put. Cheap to copy.
///
///     SFSObject{{"cardId", 12}, {"stake", qint64(500)}, {"groups", std::vector<int>{1, 2}}}
class SFSObject {
public:
    struct Entry {
        QString key;
        SFSValue value;
        bool operator==(const Entry&) const = default;
    };

    SFSObject() = default;
    SFSObject(std::initializer_list<Entry> entries);
    /// Takes the entries as they are. Should a key repeat, reads find the first.
    static SFSObject FromEntries(QList<Entry> entries);

    int Size() const { return int(entries.size()); }
    bool ContainsKey(QAnyStringView key) const { return Value(key) != nullptr; }
    /// Whether the key is missing or holds a null.
    bool IsNull(QAnyStringView key) const;
    QStringList GetKeys() const;
    /// Null for a missing key.
    const SFSValue* Value(QAnyStringView key) const;

    SFSObject& Put(const QString& key, SFSValue value);
    void Remove(QAnyStringView key);

    /// The plain read: zero or empty for a missing key or a null; throws for another type.
    template <class T>
    T Get(QAnyStringView key) const {
        return IsNull(key) ? T{} : Held<T>(key);
    }
    /// The plain read where absent differs from empty.
    template <class T>
    std::optional<T> Find(QAnyStringView key) const {
        return IsNull(key) ? std::nullopt : std::optional<T>(Held<T>(key));
    }
    /// The plain read of something the message cannot do without: also throws when it is missing.
    template <class T>
    T Require(QAnyStringView key) const {
        return Held<T>(key);
    }

    QJsonObject ToJsonObject() const;
    QString ToJson() const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    /// The order of the keys does not count.
    bool operator==(const SFSObject& other) const;

private:
    const SFSValue& Present(QAnyStringView key) const;
    /// Like As, but the error names the key, so that a log tells which value of a long message was wrong.
    template <class T>
    const T& Held(QAnyStringView key) const;

    QList<Entry> entries;
};

}  // namespace tessel::sfs

namespace tessel {
using sfs::SFSArray;
using sfs::SFSObject;
}  // namespace tessel
