/*
 * Checks the byte layout of messages in both directions, above all where a length runs out, and
 * the counting of time-outs in a package. Numbers go high byte first, and a text follows its
 * length in 16 bits.
 */
#include "engine/core/Clock.h"
#include "online/packages/AppPackages.h"
#include "online/protocol/Frame.h"
#include "online/protocol/ResponseDataReader.h"
#include "online/protocol/SendDataWriter.h"
#include "support_online/Wire.h"

#include <gmock/gmock.h>

using namespace WebSocketNS;
using namespace test;

namespace {

TEST(SendDataWriter, IsFlushedOnce) {
    SendDataWriter out;
    out.fields(0x1234_u16, std::string(), true);
    SendData data;
    EXPECT_TRUE(out.flush(data));
    EXPECT_FALSE(out.flush(data));
    // The refused second flush has left data as the first one filled it.
    EXPECT_EQ(data.data, (Bytes{0x12, 0x34, 0, 0, 1}));
    EXPECT_THROW(out.write8(1), std::exception);
}

TEST(SendDataWriter, WritesNoMoreThanACountOrALengthCanAnnounce) {
    SendDataWriter out;
    out.fields(Bytes(300, 7), std::string(70'000, 'x'));
    SendData data;
    out.flush(data);
    // The count stops at 255 and the text length at 65,535, and the contents are cut to match.
    EXPECT_TRUE(data.data == wire(255_u8, Bytes(255, 7), std::string(65'535, 'x')));
}

TEST(ResponseDataReader, FailedReadChangesNothing) {
    const Bytes reply{9};
    ResponseDataReader in(reply);
    std::uint16_t number = 5;
    std::string text = "kept";
    EXPECT_FALSE(in.read16u(number));
    EXPECT_FALSE(in.readString(text));
    EXPECT_EQ(number, 5);
    EXPECT_EQ(text, "kept");
    // The failed reads have not used up the 9.
    EXPECT_EQ(in.read8(), 9);
    EXPECT_EQ(in.read8(), std::nullopt);
}

TEST(ResponseDataReader, TextEndsAtAZeroAndIsEmptyWhenCutShort) {
    const Bytes reply{0, 3, 'a', 0, 'b', 0, 5, 'x', 'y', 'z'};
    ResponseDataReader in(reply);
    std::string text;
    EXPECT_TRUE(in.readString(text));
    EXPECT_EQ(text, "a");
    EXPECT_FALSE(in.readString(text));
    // The length 5 has been read but 3 bytes are left, so the text is emptied and those bytes stay
    // unread.
    EXPECT_EQ(text, "");
    EXPECT_EQ(in.rest().size(), 3u);
}

TEST(Frame, HasAMaskedLengthThenTheTwoIds) {
    const Bytes payload{0xAA, 0xBB};
    // The length covers data id, protocol id and payload: 1 + 2 + 2 = 5, and 0x1234 ^ 5 = 0x1231.
    EXPECT_EQ((Frame{7, ProtocolId::Login, payload}.toBytes(0x1234)), (Bytes{0x12, 0x31, 7, 0x08, 0x35, 0xAA, 0xBB}));
    EXPECT_EQ((Frame{255, ProtocolId::HeartTick, {}}.toBytes(0xF000)), (Bytes{0xF0, 0x03, 255, 0x07, 0x6F}));
}

TEST(PackageBase, CountsOneTimeOutEveryFiveSecondsAndDiesAtTheSixteenth) {
    AppStartPackage package;
    for (int timeOuts = 0; timeOuts < 16; ++timeOuts) {
        EXPECT_FALSE(package.isDead());
        engine::clock::advance(4);
        EXPECT_FALSE(package.isTimeOut());
        engine::clock::advance(1);
        // Asking takes the time-out and starts the next five seconds, so asking again at once
        // gives false.
        EXPECT_TRUE(package.isTimeOut());
        EXPECT_FALSE(package.isTimeOut());
    }
    EXPECT_TRUE(package.isDead());
}

} // namespace
