#include <cstdint>
#include <cstdlib>

#include "platform/sfs/Frames.h"
#include "platform/sfs/ZoneState.h"
#include "platform/system/Error.h"

namespace {

using namespace tessel;

/// The messages before the first bad frame, when the stream arrives in pieces of `pieceSize`.
std::vector<sfs::Message> Decode(QByteArrayView stream, qsizetype pieceSize) {
    sfs::FrameDecoder decoder;
    std::vector<sfs::Message> messages;
    try {
        for (qsizetype at = 0; at < stream.size(); at += pieceSize) {
            decoder.Feed(stream.sliced(at, std::min(pieceSize, stream.size() - at)));
            while (std::optional<sfs::Message> message = decoder.Next()) messages.push_back(*message);
        }
    } catch (const Error&) {
        // Refusing is the right answer to bad input.
    }
    return messages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView stream(data, qsizetype(size));
    const std::vector<sfs::Message> messages = Decode(stream, stream.size());
    if (Decode(stream, 3).size() != messages.size()) std::abort();

    sfs::ZoneState zone;
    for (const sfs::Message& message : messages) {
        try {
            zone.Apply(message);
        } catch (const Error&) {
            // As above.
        }
    }
    return 0;
}
