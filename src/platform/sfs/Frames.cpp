/*
 * Turns messages into frames and cuts a received byte stream back into messages. A frame is one
 * byte of flags, a big-endian body size of two or four bytes, and the encoded envelope object,
 * deflated or not. The decoder gathers what it is fed and gives a message only once its whole
 * frame is there.
 */
#include "platform/sfs/Frames.h"

#include <zlib.h>

#include <QScopeGuard>
#include <QtEndian>

#include "platform/sfs/Codec.h"
#include "platform/sfs/Protocol.h"
#include "platform/system/Error.h"

namespace tessel::sfs {
namespace {

constexpr quint8 knownFlags = FrameFlag::binary | FrameFlag::compressed | FrameFlag::bigSize;

QByteArray Deflate(const QByteArray& bytes) {
    // Qt puts a four-byte length of its own before the zlib stream.
    return qCompress(bytes).sliced(4);
}

/// Inflates in steps, because the stream does not say how large it will become.
QByteArray Inflate(QByteArrayView bytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw Error("zlib could not start");
    // Frees zlib's state on the throws below as well as on success.
    const auto cleanUp = qScopeGuard([&] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());

    QByteArray inflated;
    char chunk[32 * 1024];
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends early lands here too: zlib then reports that it can make no progress,
        // which is neither status, so the loop cannot spin.
        if (status != Z_OK && status != Z_STREAM_END) throw Error("The compressed data is damaged");
        // Checked after each step of at most 32 KiB, so a small body that expands enormously is
        // stopped soon after the limit.
        if (stream.total_out > uLong(Limits::inflatedBytes)) throw Error("The message inflates beyond the limit");
        inflated.append(chunk, sizeof chunk - stream.avail_out);
    }
    return inflated;
}

template <class Size>
QByteArray Header(quint8 flags, Size size) {
    // The type of the size sets the width of its field: quint16 makes a header of 3 bytes, quint32
    // one of 5.
    QByteArray header(1 + sizeof size, char(flags));
    qToBigEndian(size, header.data() + 1);
    return header;
}

Message Unwrap(const SFSObject& envelope) {
    return {Controller(envelope.Require<quint8>(Key::controller)), Action(envelope.Require<short>(Key::action)),
            envelope.Get<SFSObject>(Key::parameters)};
}

}  // namespace

QByteArray EncodeFrame(const Message& message, int compressionThreshold) {
    QByteArray body = EncodeObject({{Key::controller, quint8(message.controller)},
                                    {Key::action, short(message.action)},
                                    {Key::parameters, message.parameters}});
    quint8 flags = FrameFlag::binary;
    if (body.size() > compressionThreshold) {
        body = Deflate(body);
        flags |= FrameFlag::compressed;
    }
    if (body.size() > Limits::frameBytes) throw Error("The message is too large to send");
    // This is the size after deflating: 65,535 bytes still fit the short header, 65,536 need the
    // long one.
    if (body.size() > 0xffff) return Header(flags | FrameFlag::bigSize, quint32(body.size())) + body;
    return Header(flags, quint16(body.size())) + body;
}

void FrameDecoder::Feed(QByteArrayView bytes) {
    buffer.append(bytes);
}

std::optional<Message> FrameDecoder::Next() {
    if (buffer.isEmpty()) return std::nullopt;
    const quint8 flags = buffer.at(0);
    if (!(flags & FrameFlag::binary) || (flags & ~knownFlags))
        throw Error(QString("Unknown frame flags %1").arg(flags));

    const bool isBig = flags & FrameFlag::bigSize;
    const qsizetype headerSize = isBig ? 5 : 3;
    // Nothing has been consumed yet, so the next call reads the same header again with more bytes
    // behind it.
    if (buffer.size() < headerSize) return std::nullopt;
    const char* sizeField = buffer.constData() + 1;
    const qint64 size = isBig ? qFromBigEndian<quint32>(sizeField) : qFromBigEndian<quint16>(sizeField);
    // Judged from the header alone, before the body is waited for.
    if (size > Limits::frameBytes) throw Error(QString("A frame of %1 bytes is too large").arg(size));
    if (buffer.size() < headerSize + size) return std::nullopt;

    const QByteArrayView body = QByteArrayView(buffer).sliced(headerSize, size);
    const SFSObject envelope =
        (flags & FrameFlag::compressed) ? DecodeObject(Inflate(body), &lastValues) : DecodeObject(body, &lastValues);
    // The body is a view into this buffer, so its bytes may go only after decoding.
    buffer.remove(0, headerSize + size);
    return Unwrap(envelope);
}

}  // namespace tessel::sfs
