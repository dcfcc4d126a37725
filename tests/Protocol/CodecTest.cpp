/*
 * Holds the codec to exact wire bytes in both directions, and the schema to its rule for replies.
 * ExpectOnWire builds a message from text, compares its encoding with the given bytes, then parses
 * those bytes and compares the results. The other codec tests feed raw bytes to the parser, and
 * the schema test reads only descriptors.
 */
#include "Protocol/Codec.h"

#include "Protocol/protocol.pb.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

/// The message, written in protobuf's text format, encodes to the bytes and is parsed back from them.
template <class Message>
void ExpectOnWire(const std::string& text, const Bytes& bytes)
{
    SCOPED_TRACE(Message::descriptor()->name() + " " + text);
    Message written, read;
    google::protobuf::TextFormat::Parser parser;
    // Lets the text leave out required fields, which the parser would otherwise refuse.
    parser.AllowPartialMessage(true);
    ASSERT_TRUE(parser.ParseFromString(text, &written));

    EXPECT_EQ(Protocol::Encode(written), bytes);
    ASSERT_TRUE(Protocol::Parse(bytes, read));
    EXPECT_EQ(read.DebugString(), written.DebugString());
}

TEST(Codec, AgreesWithTheServerOnEveryByte)
{
    using namespace protocol;
    // Fields go out by number, not in the order of the text: 0x08 is field 1 as a varint and 0x18
    // is field 3. A code of 0 is written because it was set.
    ExpectOnWire<Pong>("time: 5 code: 0", {0x08, 0x00, 0x18, 0x05});
    ExpectOnWire<TokenLoginReq>("token: '' loginWay: 2", {0x0A, 0x00, 0x10, 0x02});
    ExpectOnWire<MatchCancelReq>("", {});
    ExpectOnWire<HeadBallSyncPosResp>("", {});
    ExpectOnWire<HeadBallSyncRoomInfoResp>("syncType: 1 headBallRoomInfo { roomNo: '7' gameDuration: 90 }",
                                           {0x1A, 0x05, 0x0A, 0x01, 0x37, 0x20, 0x5A, 0x20, 0x01});
    ExpectOnWire<HeadBallSyncTimeResp>("code: 0 roomNo: '7' duration: 30", {0x08, 0x00, 0x1A, 0x01, 0x37, 0x28, 0x1E});
    ExpectOnWire<Pair>("key: 'a' value: 2", {0x0A, 0x01, 0x61, 0x10, 0x02});
}

TEST(Codec, AcceptsMessagesThatLackRequiredFields)
{
    using namespace protocol;
    ExpectOnWire<HeadBallSyncScoreResp>("", {});
    // 0x25 is field 4 with four fixed bytes, the float's lowest first, so 0.5, or 0x3F000000, ends
    // in 0x3F.
    ExpectOnWire<HeadBallSyncScoreResp>("duration: 0", {0x25, 0x00, 0x00, 0x00, 0x00});
    ExpectOnWire<HeadBallSyncScoreResp>("duration: 0.5", {0x25, 0x00, 0x00, 0x00, 0x3F});
    ExpectOnWire<EntityInfo>("entityId: 'b' entityType: 1 pos { x: 1 y: 2 }",
                             {0x0A, 0x01, 0x62, 0x10, 0x01, 0x1A, 0x04, 0x08, 0x01, 0x10, 0x02});
    // A negative number is widened to 64 bits: nine bytes of seven set bits each, then 0x01 for
    // the last.
    ExpectOnWire<V2>("x: -1", {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
}

TEST(Codec, KeepsUnknownFieldsBehindTheKnownOnes)
{
    protocol::Pong pong;
    // Field 9, then `code` with the wrong wire type, then `time`.
    ASSERT_TRUE(Protocol::Parse(Bytes{0x48, 0x07, 0x0A, 0x00, 0x18, 0x05}, pong));
    EXPECT_FALSE(pong.has_code());
    EXPECT_EQ(Protocol::Encode(pong), (Bytes{0x18, 0x05, 0x48, 0x07, 0x0A, 0x00}));
}

TEST(Codec, RefusesMalformedBytes)
{
    // In turn: a tag without a value, a varint that breaks off, a length of 5 with one byte behind
    // it, field number 0, and wire type 7, which does not exist.
    for (const Bytes& bytes : {Bytes{0x18}, {0x18, 0x80}, {0x12, 0x05, 0x61}, {0x00, 0x00}, {0x0F, 0x00}}) {
        protocol::Pong pong;
        EXPECT_FALSE(Protocol::Parse(bytes, pong)) << testing::PrintToString(bytes);
    }
}

TEST(Schema, EveryReplyAndNothingElseCarriesCodeAndMsg)
{
    const auto& file = *protocol::Ping::descriptor()->file();
    ASSERT_EQ(file.message_type_count(), 47);
    for (int i = 0; i < file.message_type_count(); ++i) {
        const auto& message = *file.message_type(i);
        const auto numberOf = [&](const char* name) {
            const auto* field = message.FindFieldByName(name);
            // Field numbers start at 1, so 0 can stand for a missing field.
            return field ? field->number() : 0;
        };
        const bool isReply = message.name().ends_with("Resp") || message.name() == "Pong";
        EXPECT_EQ(numberOf("code"), isReply ? 1 : 0) << message.name();
        EXPECT_EQ(numberOf("msg"), isReply ? 2 : 0) << message.name();
    }
}

} // namespace
