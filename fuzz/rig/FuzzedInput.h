#pragma once

#include <QByteArray>
#include <cstdint>

namespace tessel::fuzz {

/// Takes an input apart from the front: single bytes for choices, pieces ended by a zero byte, and the rest.
class FuzzedInput {
public:
    FuzzedInput(const uint8_t* data, size_t size) : bytes(reinterpret_cast<const char*>(data), qsizetype(size)) {}

    bool IsEmpty() const { return bytes.isEmpty(); }
    /// Zero once the input is used up.
    quint8 Byte() {
        if (bytes.isEmpty()) return 0;
        const quint8 first = quint8(bytes.front());
        bytes = bytes.sliced(1);
        return first;
    }
    /// Up to the next zero byte, which it skips, or else the rest.
    QByteArray Piece() {
        const qsizetype end = bytes.indexOf('\0');
        const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        return piece.toByteArray();
    }
    QString Text() { return QString::fromUtf8(Piece()); }
    QByteArray Rest() { return std::exchange(bytes, {}).toByteArray(); }

private:
    QByteArrayView bytes;
};

}  // namespace tessel::fuzz
