#pragma once

#include "platform/sfs/Message.h"

namespace tessel::sfs {

inline constexpr int defaultCompressionThreshold = 1024;

/// The bytes of one message, deflated when they are longer than the threshold. Throws when it is too large.
QByteArray EncodeFrame(const Message& message, int compressionThreshold = defaultCompressionThreshold);

/// Cuts a stream of bytes, split anywhere, into messages.
class FrameDecoder {
public:
    void Feed(QByteArrayView bytes);
    /// Nothing until a frame is complete. Throws for a bad frame, after which the stream is of no use.
    std::optional<Message> Next();

    /// How many values the message that Next gave last holds, as the decoder's limit counts them.
    int LastValues() const { return lastValues; }
    /// What has been fed and not yet taken out as messages.
    qsizetype BufferedBytes() const { return buffer.size(); }

private:
    QByteArray buffer;
    int lastValues = 0;
};

}  // namespace tessel::sfs
