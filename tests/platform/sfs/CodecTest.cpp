#include "platform/sfs/Codec.h"

#include "platform/sfs/Frames.h"
#include "platform/sfs/Protocol.h"
#include "platform/system/Error.h"
#include "platform/system/Random.h"

namespace tessel::sfs {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// An object whose one key "k" holds the value written in `hex`.
QByteArray Holding(const QByteArray& hex) {
    return QByteArray::fromHex("12 0001 0001 6b" + hex);
}

TEST(Codec, MatchesHandWrittenBytesForEveryType) {
    const std::pair<SFSValue, const char*> cases[] = {
        {{}, "00"},
        {true, "01 01"},
        {quint8(200), "02 c8"},
        {short(-2), "03 fffe"},
        {0x01020304, "04 01020304"},
        {qint64(1) << 40, "05 0000010000000000"},
        {1.5f, "06 3fc00000"},
        {-2.0, "07 c000000000000000"},
        {"çip", "08 0004 c3a76970"},
        {std::vector<bool>{true, false}, "09 0002 01 00"},
        {QByteArray("ab"), "0a 00000002 6162"},
        {std::vector<short>{1}, "0b 0001 0001"},
        {std::vector<int>{-1, 2}, "0c 0002 ffffffff 00000002"},
        {std::vector<qint64>{3}, "0d 0001 0000000000000003"},
        {std::vector<float>{1.5f}, "0e 0001 3fc00000"},
        {std::vector<double>{}, "0f 0000"},
        {QStringList{"a", ""}, "10 0002 0001 61 0000"},
        {SFSArray().Add(1).Add({}), "11 0002 04 00000001 00"},
        {SFSObject{{"z", true}, {"a", false}}, "12 0002 0001 7a 0101 0001 61 0100"},
        {SFSValue::Text("a"), "14 00000001 61"},
    };
    for (const auto& [value, hex] : cases) {
        const SFSObject object{{"k", value}};
        EXPECT_EQ(EncodeObject(object), Holding(hex)) << hex;
        EXPECT_EQ(DecodeObject(Holding(hex)), object) << hex;
    }
    EXPECT_THROW(EncodeObject({{"k", QString(40'000, 'x')}}), Error);
}

TEST(Codec, RefusesWhatBreaksALimit) {
    const QByteArray manyNulls = "11 7fff" + QByteArray("00").repeated(0x7fff);
    const std::pair<QByteArray, const char*> cases[] = {
        {"13", "Unknown type"},
        {"04 0102", "past the end"},
        {"08 ffff", "past the end"},
        {"0a 7fffffff", "past the end"},
        {"14 80000000", "past the end"},
        {"0d 7fff 00", "past the end"},
        {"11 8000", "past the end"},
        {"00 00", "Bytes follow"},
        {QByteArray("11 0001").repeated(Limits::depth) + "00", "too deeply"},
        {"11 0008" + manyNulls.repeated(8), "too many"},
    };
    for (const auto& [hex, complaint] : cases) {
        EXPECT_THAT([bytes = Holding(hex)] { DecodeObject(bytes); }, ThrowsMessage<Error>(HasSubstr(complaint)));
    }
}

TEST(Codec, AWrongTypeNamesItsKeyOrIndex) {
    const SFSObject message{{"stake", 500}, {"cards", SFSArray().Add(7).Add("eight")}};
    EXPECT_THAT([&] { message.Get<qint64>("stake"); },
                ThrowsMessage<Error>(HasSubstr("\"stake\": expected LONG but found INT")));
    EXPECT_THAT([&] { message.Require<SFSObject>("cards"); }, ThrowsMessage<Error>(HasSubstr("\"cards\"")));
    EXPECT_THAT([&] { message.Get<SFSArray>("cards").Get<int>(1); },
                ThrowsMessage<Error>(HasSubstr("Element 1: expected INT but found UTF_STRING")));
    EXPECT_EQ(message.Get<SFSArray>("cards").Get<int>(0), 7);
}

TEST(Frames, DecodeTheSameWhereverTheStreamIsCut) {
    const Message ping{Controller::System, Action::PingPong};
    const Message wordy{Controller::Extension, Action::CallExtension, {{"text", QString(5000, 'x')}}};
    EXPECT_EQ(EncodeFrame(ping), QByteArray::fromHex("80 0014 12 0003 0001 63 02 00 0001 61 03 001d 0001 70 12 0000"));
    EXPECT_EQ(quint8(EncodeFrame(wordy)[0]), 0xa0);

    const QByteArray stream = EncodeFrame(ping) + EncodeFrame(wordy) + EncodeFrame(ping);
    for (int cut = 0; cut <= stream.size(); ++cut) {
        FrameDecoder decoder;
        std::vector<Message> messages;
        for (const QByteArray& piece : {stream.first(cut), stream.sliced(cut)}) {
            decoder.Feed(piece);
            while (const auto message = decoder.Next()) messages.push_back(*message);
        }
        ASSERT_EQ(messages, (std::vector{ping, wordy, ping})) << cut;
    }
}

TEST(Frames, UseTheLongHeaderBeyond64Kilobytes) {
    QByteArray noise(70'000, 0);
    for (char& byte : noise) byte = char(Random::Shared().Int(0, 256));
    const Message large{Controller::Extension, Action::CallExtension, {{"noise", noise}}};
    const QByteArray frame = EncodeFrame(large);
    EXPECT_EQ(quint8(frame[0]), 0xa8);
    FrameDecoder decoder;
    decoder.Feed(frame);
    EXPECT_EQ(decoder.Next(), large);
}

TEST(Frames, RefuseABadFrameWithoutWaitingForIt) {
    const QByteArray bomb = qCompress(QByteArray(Limits::inflatedBytes + 1, 0)).sliced(4);
    const std::pair<QByteArray, const char*> cases[] = {
        {"47", "flags"},
        {"c0", "flags"},
        {"88 ffffffff", "too large"},
        {"a0 0003 789c01", "damaged"},
        {"a0" + QByteArray::number(bomb.size(), 16).rightJustified(4, '0') + bomb.toHex(), "inflates"},
        {"80 0003 12 0000", "lacks"},
        {"80 0001 00", "Expected SFS_OBJECT"},
    };
    for (const auto& [hex, complaint] : cases) {
        FrameDecoder decoder;
        decoder.Feed(QByteArray::fromHex(hex));
        EXPECT_THAT([&] { decoder.Next(); }, ThrowsMessage<Error>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace tessel::sfs
