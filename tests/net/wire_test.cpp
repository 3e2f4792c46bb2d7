/*
 * Pins the byte format in both directions: the builders and pack against literal bytes, unpack
 * against JSON, and FrameSplitter, which cuts a received stream back into frames. Reading accepts
 * more forms than writing produces, so the two are tested with separate tables. The last two tests
 * cover the splitter's state between calls: what it holds of an unfinished frame, and how it
 * breaks on a length past the limit.
 */
#include <fmt/format.h>

#include "client_fixture.h"
#include "net/wire/payload.h"

namespace vemora::net {
namespace {

TEST(Wire, FramesHaveTheirLiteralBytes) {
    const auto nothing = json(R"({"a": 1})");
    EXPECT_EQ(buildVeltRequest(RequestCode::SEND_KEEP_ALIVE, 5, nothing),
              hex("00 1E 00 00 00 05 00 00 00 00 00 03 00 00 00 04 81 A1 61 01"));
    // The session id has its top bit set and four different bytes, so a wrong byte order or a sign
    // error would show. The JSON payload is the text "7", byte 37, and the content type before the
    // length is 2 instead of 3.
    EXPECT_EQ(buildVeltRequest(RequestCode::UPDATE_PEERS, 0x8102'03FF, 7, VeltContentTypeCode::JSON),
              hex("00 1C 81 02 03 FF 00 00 00 00 00 02 00 00 00 01 37"));
    EXPECT_EQ(buildVeltResponse(RequestCode::JOIN_ROOM, ResultCode::INVALID_CHIP, Value::object()),
              hex("01 16 0F 00 03 00 00 00 01 90"));
    EXPECT_EQ(buildVeltUpdate(47, nothing), hex("02 2F 00 03 00 00 00 04 81 A1 61 01"));
}

// Each value has one expected form. A whole double such as 2.0 is written as an integer, an empty
// object as the empty array 90, and a string of 40 bytes with the 16-bit length DA, never the
// 8-bit D9 that reading accepts.
TEST(Wire, WritesOnlyTheFormsThatTheServerReads) {
    const auto text = [](std::size_t size) { return std::string(size, 'x'); };
    const std::pair<Value, std::string> cases[] = {
        {127, hex("7F")},
        {200, hex("CC C8")},
        {65536, hex("CE 00 01 00 00")},
        {4'294'967'296, hex("CF 00 00 00 01 00 00 00 00")},
        {-1, hex("FF")},
        {-33, hex("D0 DF")},
        {-129, hex("D1 FF 7F")},
        {2.0, hex("02")},
        {3.5, hex("CB 40 0C 00 00 00 00 00 00")},
        {Value::array({true, false}), hex("92 C3 C2")},
        {Value::object(), hex("90")},
        {Value::Array(16, 1), hex("DC 00 10") + std::string(16, 1)},
        {text(31), hex("BF") + text(31)},
        {text(40), hex("DA 00 28") + text(40)},
        {text(65536), hex("DB 00 01 00 00") + text(65536)},
    };
    // The dump is cut to 50 characters, or a failure of the 65,536-byte string would flood the
    // log.
    for (const auto& [value, bytes] : cases) EXPECT_EQ(pack(value), bytes) << value.dump().substr(0, 50);
}

// Binary data reads as a string, a broken UTF-8 byte becomes U+FFFD, and the largest 64-bit
// integer becomes a double. In the first map the key 5 turns into "5", and the pair whose value is
// an extension is left out.
TEST(Wire, ReadsEveryStandardType) {
    const std::pair<const char*, const char*> cases[] = {
        {"D9 02 68 69", R"("hi")"},
        {"C4 02 68 69", R"("hi")"},
        {"A2 68 FF", R"("h\ufffd")"},
        {"CA 3F C0 00 00", "1.5"},
        {"CF FF FF FF FF FF FF FF FF", "18446744073709551615.0"},
        {"82 05 A1 31 A1 78 D4 01 00", R"({"5": "1"})"},
        {"DE 00 01 A1 61 92 90 80", R"({"a": [[], {}]})"},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_TRUE(unpack(hex(bytes)) == json(expected)) << bytes;
}

TEST(Wire, RefusesWhatIsNotExactlyOneValue) {
    for (const char* bytes : {"", "C1", "01 01", "92 01", "A5 68", "DD FF FF FF FF", "DF FF FF FF FF 01"}) {
        EXPECT_FALSE(unpack(hex(bytes))) << bytes;
    }
    // Nesting is limited: 64 arrays inside one another are read, 65 are refused.
    EXPECT_TRUE(unpack(std::string(64, '\x91') + '\x01'));
    EXPECT_FALSE(unpack(std::string(65, '\x91') + '\x01'));
}

TEST(Wire, SplitsTheSameFramesHoweverTheBytesAreChunked) {
    const auto stream = hex("01 16 0F 77 02 00 00 01 2C") + std::string(300, ' ') +
                        hex("02 3B 77 03 00 00 00 01 90  01 1E 00 00 00 00 00 00 00  01 05 00 00 03");
    // The first frame is 9 header bytes and 300 of payload, so 308 stops one byte short of its
    // end, 309 falls exactly on it, and 1000 delivers the whole stream at once.
    for (const std::size_t chunk : {1, 6, 308, 309, 1000}) {
        FrameSplitter splitter(FrameSplitter::Side::client);
        std::vector<std::array<std::size_t, 5>> seen;
        for (std::size_t start = 0; start < stream.size(); start += chunk) {
            splitter.append(stream.substr(start, chunk));
            while (const auto frame = splitter.next()) {
                seen.push_back({std::size_t(frame->type), frame->code, std::size_t(frame->result),
                                std::size_t(frame->contentType), frame->payload.size()});
            }
        }
        EXPECT_EQ(seen, (decltype(seen){{1, 22, 15, 2, 300}, {2, 59, 0, 3, 1}, {1, 30, 0, 0, 0}})) << chunk;
        // The last five bytes are the start of a header whose length has not arrived: they are
        // held, and the stream is not broken.
        EXPECT_EQ(splitter.heldBytes(), 5U);
        EXPECT_FALSE(splitter.isBroken());
    }
}

TEST(Wire, ALengthPastTheLimitBreaksTheStreamAndNothingOfItIsHeld) {
    const auto header = [](FrameSplitter::Side side, std::uint32_t length) {
        Frame frame{.type = side == FrameSplitter::Side::client ? VeltMessageTypeCode::UPDATE
                                                                : VeltMessageTypeCode::REQUEST};
        // An empty frame ends in its four length bytes; these are cut off and replaced by the
        // wanted length, highest byte first.
        return frame.bytes().substr(0, frame.bytes().size() - 4) +
               hex(fmt::format("{:02X} {:02X} {:02X} {:02X}", length >> 24, length >> 16 & 0xFF, length >> 8 & 0xFF,
                               length & 0xFF));
    };
    for (const auto side : {FrameSplitter::Side::client, FrameSplitter::Side::server}) {
        for (const std::uint32_t length : {mostPayloadBytes, mostPayloadBytes + 1, 0xFFFF'FFFFU}) {
            FrameSplitter splitter(side);
            splitter.append(header(side, length) + std::string(1000, 0));
            // No frame comes out at the permitted length either, because its payload is still
            // incomplete; only isBroken tells the two cases apart.
            EXPECT_FALSE(splitter.next());
            const bool isPast = length > mostPayloadBytes;
            EXPECT_EQ(splitter.isBroken(), isPast) << length;
            splitter.append(std::string(1000, 0));
            EXPECT_EQ(splitter.heldBytes(), isPast ? 0 : header(side, length).size() + 2000) << length;
        }
    }
}

}  // namespace
}  // namespace vemora::net
