#include "platform/sfs/Codec.h"

#include <QtEndian>
#include <limits>

#include "platform/sfs/WireTypes.h"
#include "platform/system/Error.h"

namespace tessel::sfs {
namespace {

class Writer {
public:
    QByteArray bytes;

    void Write(const SFSValue& value) {
        Write(quint8(value.Type()));
        if (value.Type() == SFSDataType::TEXT) return Write(value.As<QString>().toUtf8());
        Visit(value, [this](const auto& held) { Write(held); });
    }

private:
    void Write(std::nullptr_t) {}
    void Write(bool flag) { Write(quint8(flag)); }

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Write(Number number) {
        char buffer[sizeof number];
        qToBigEndian(number, buffer);
        bytes.append(buffer, sizeof number);
    }

    void Write(const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        WriteCount<short>(utf8.size());
        bytes.append(utf8);
    }

    void Write(const QByteArray& blob) {
        WriteCount<int>(blob.size());
        bytes.append(blob);
    }

    void Write(const SFSObject::Entry& entry) {
        Write(entry.key);
        Write(entry.value);
    }

    template <std::ranges::range List>
    void Write(const List& list) {
        WriteCount<short>(std::ranges::distance(list));
        for (const auto& element : list) Write(element);
    }

    template <class Field>
    void WriteCount(qsizetype count) {
        if (count > std::numeric_limits<Field>::max()) throw Error(QString("A length of %1 cannot be sent").arg(count));
        Write(Field(count));
    }
};

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : rest(bytes) {}

    bool IsAtEnd() const { return rest.isEmpty(); }
    int Elements() const { return elements; }

    SFSValue ReadValue() {
        const quint8 code = Read<quint8>();
        switch (SFSDataType(code)) {
            case SFSDataType::NULL_VALUE: return {};
            case SFSDataType::BOOL: return Read<bool>();
            case SFSDataType::BYTE: return Read<quint8>();
            case SFSDataType::SHORT: return Read<short>();
            case SFSDataType::INT: return Read<int>();
            case SFSDataType::LONG: return Read<qint64>();
            case SFSDataType::FLOAT: return Read<float>();
            case SFSDataType::DOUBLE: return Read<double>();
            case SFSDataType::UTF_STRING: return ReadString();
            case SFSDataType::BOOL_ARRAY: return ReadNumbers<bool>();
            case SFSDataType::BYTE_ARRAY: return Take(Read<int>()).toByteArray();
            case SFSDataType::SHORT_ARRAY: return ReadNumbers<short>();
            case SFSDataType::INT_ARRAY: return ReadNumbers<int>();
            case SFSDataType::LONG_ARRAY: return ReadNumbers<qint64>();
            case SFSDataType::FLOAT_ARRAY: return ReadNumbers<float>();
            case SFSDataType::DOUBLE_ARRAY: return ReadNumbers<double>();
            case SFSDataType::UTF_STRING_ARRAY: return ReadList(&Reader::ReadString);
            case SFSDataType::SFS_ARRAY: return SFSArray(ReadList(&Reader::ReadValue));
            case SFSDataType::SFS_OBJECT: return SFSObject::FromEntries(ReadList(&Reader::ReadEntry));
            case SFSDataType::TEXT: return SFSValue::Text(QString::fromUtf8(Take(Read<int>())));
        }
        throw Error(QString("Unknown type code %1").arg(code));
    }

private:
    void Expect(qsizetype size) const {
        if (size < 0 || size > rest.size()) throw Error("A length runs past the end of the message");
    }

    QByteArrayView Take(qsizetype size) {
        Expect(size);
        const QByteArrayView taken = rest.first(size);
        rest = rest.sliced(size);
        return taken;
    }

    template <class Number>
    Number Read() {
        if constexpr (std::is_same_v<Number, bool>) {
            return Read<quint8>() != 0;
        } else {
            return qFromBigEndian<Number>(Take(sizeof(Number)).data());
        }
    }

    QString ReadString() { return QString::fromUtf8(Take(Read<short>())); }

    SFSObject::Entry ReadEntry() {
        QString key = ReadString();
        return {std::move(key), ReadValue()};
    }

    template <class Number>
    std::vector<Number> ReadNumbers() {
        const int count = Read<short>();
        Expect(count * qsizetype(sizeof(Number)));
        std::vector<Number> numbers(count);
        for (int index = 0; index < count; ++index) numbers[index] = Read<Number>();
        return numbers;
    }

    template <class Element>
    QList<Element> ReadList(Element (Reader::*readElement)()) {
        const int count = Read<short>();
        Expect(count);
        elements += count;
        if (elements > Limits::elements) throw Error("The message holds too many values");
        if (++depth > Limits::depth) throw Error("The message is nested too deeply");
        QList<Element> list;
        list.reserve(count);
        for (int index = 0; index < count; ++index) list.append((this->*readElement)());
        --depth;
        return list;
    }

    QByteArrayView rest;
    int depth = 0;
    int elements = 0;
};

}  // namespace

QByteArray EncodeObject(const SFSObject& object) {
    Writer writer;
    writer.Write(SFSValue(object));
    return writer.bytes;
}

SFSObject DecodeObject(QByteArrayView bytes, int* values) {
    Reader reader(bytes);
    const SFSValue root = reader.ReadValue();
    if (!reader.IsAtEnd()) throw Error("Bytes follow the end of the message");
    if (values) *values = reader.Elements();
    return root.As<SFSObject>();
}

}  // namespace tessel::sfs
