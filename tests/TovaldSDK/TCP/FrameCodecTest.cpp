/*
 * Pins down the byte layout of the TCP protocol and the way a reader recovers payloads from a
 * stream. Frames are big-endian, while the direction vectors carried inside them are
 * little-endian.
 */
#include "TovaldSDK/TCP/FrameCodec.h"

#include "TovaldSDK/TCP/TCPData.h"

#include <gmock/gmock.h>

namespace TovaldSDK::TCP {
namespace {

using namespace std::chrono_literals;

TEST(Frame, IsLengthThenIdThenBodyInBigEndian)
{
    const Bytes frame = MakeFrame(TCPUtils::AddIndexToData(-401, Bytes{7, 8}));
    // The length counts the id and the body but not itself: 4 + 2 = 6.
    EXPECT_EQ(frame, (Bytes{0, 0, 0, 6, 0xFF, 0xFF, 0xFE, 0x6F, 7, 8}));
    EXPECT_EQ(TCPUtils::BytesToIntJava(frame, 4), -401);
    EXPECT_THAT([&] { TCPUtils::BytesToIntJava(frame, 7); },
                testing::ThrowsMessage<std::out_of_range>("startIndex == 7  array.Length == 10"));

    EXPECT_EQ(TCPUtils::ShortToBytesJava(-401), (Bytes{0xFE, 0x6F}));
    EXPECT_EQ(TCPUtils::BytesToShortJava(Bytes{0xFE, 0x6F, 1}), -401);
}

TEST(FrameReader, FindsTheSamePayloadsWhereverTheStreamIsCut)
{
    // The empty payload is a frame of its own, and 260 bytes need more than one byte of the
    // length.
    const std::vector<Bytes> payloads{{1, 2, 3, 4}, {}, Bytes(260, 0xFF), {5}};
    Bytes stream;
    for (const Bytes& payload : payloads)
        std::ranges::copy(MakeFrame(payload), std::back_inserter(stream));

    const ByteView all = stream;
    // Each pair of cuts makes three pieces, some of them empty, so headers and bodies are split at
    // all positions.
    for (std::size_t first = 0; first <= all.size(); ++first) {
        for (std::size_t second = first; second <= all.size(); ++second) {
            FrameReader reader;
            std::vector<Bytes> found;
            for (const ByteView piece : {all.first(first), all.subspan(first, second - first), all.subspan(second)}) {
                reader.Append(piece);
                while (auto payload = reader.Next())
                    found.push_back(*payload);
            }
            ASSERT_EQ(found, payloads) << "cut at " << first << " and " << second;
        }
    }
}

TEST(FrameReader, BreaksOnALengthThatIsNegativeOrAboveOneMebibyte)
{
    for (const auto& [length, isBroken] : {std::pair{1 << 20, false}, {(1 << 20) + 1, true}, {-1, true}, {-4, true}}) {
        FrameReader reader;
        reader.Append(TCPUtils::IntToBytesJava(length));
        // Nothing follows the length, so there is no payload in any case; IsBroken tells a reader
        // that waits from one that has given up.
        EXPECT_FALSE(reader.Next()) << length;
        EXPECT_EQ(reader.IsBroken(), isBroken) << length;
    }
}

TEST(TCPUtils, RoundsHalfAMillisecondToTheEvenNeighbour)
{
    // 1500 and 2500 microseconds are exact halves, and both go to 2.
    for (const auto& [time, stamp] : {std::pair{1499us, 1}, {1500us, 2}, {2500us, 2}, {2501us, 3}})
        EXPECT_EQ(TCPUtils::GetUTC_TimeStampFromDateTime(TCPUtils::TIME_1970_1_1 + time), stamp);
}

TEST(Vector2ToInt, TravelsAsLittleEndianThousandths)
{
    const auto direction = Vector2ToInt::GetDirection({1, -1, 0});
    // Each part is 0.7071 in size, stored as 707, which is 0x2C3, and as -707, which is
    // 0xFFFFFD3D.
    EXPECT_EQ(direction.ToBytes(), (Bytes{0xC3, 0x02, 0, 0, 0x3D, 0xFD, 0xFF, 0xFF}));
    // The offset of 4 skips the frame's length.
    EXPECT_EQ(Vector2ToInt::FromBytes(MakeFrame(direction.ToBytes()), 4), direction);
    EXPECT_FLOAT_EQ(direction.GetPosition().y, -0.707f);
    // A zero vector cannot be normalised and gives the default value.
    EXPECT_EQ(Vector2ToInt::GetDirection({0, 0, 0}), Vector2ToInt{});
}

} // namespace
} // namespace TovaldSDK::TCP
