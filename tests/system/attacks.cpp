/*
 * Loads the client through the in-process server with oversized frames, thousands of notifications
 * and unusable pictures, and checks that its memory, nodes and session hold. run() sends the frame
 * and then the flood, and waits after each until the session is open; the burst of plays and the
 * pictures are started by separate calls. The frame, the flood and the burst are judged by growth
 * over a reading taken just before them. The counters add up over the object's life, and the
 * destructor prints them.
 */
#include "system/attacks.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
// AddressSanitizer puts its own allocator in place of malloc, so mallinfo2 would not see the
// program's blocks and the sanitizer has to be asked.
#define VEMORA_COUNTS_ALLOCATIONS 1
#endif
#endif
#ifndef VEMORA_COUNTS_ALLOCATIONS
#include <malloc.h>
#endif

#include "app/social_pictures.h"
#include "base/random.h"
#include "engine/engine.h"
#include "engine/pictures.h"
#include "engine/scenes.h"
#include "kit/kavo_popup.h"
#include "net/velt_client.h"
#include "net/wire/frame.h"
#include "platform/desktop/image_codec.h"
#include "screens/shedding/shedding_plugin.h"
#include "screens/table/table.h"
#include "server/core/protocol.h"
#include "server/in_process_server.h"
#include "support/client/test_client.h"

namespace vemora::soak {
namespace {

using net::NotifyCode;

// 67,108,864 bytes, sent as 64 pieces of one megabyte. Both lengths that the huge frame may claim
// are greater, the smaller being 268,435,456, so the frame never completes.
constexpr std::size_t floodedBytes = 64 << 20;
/// What the client may grow by, far less than the bytes that the server sends.
constexpr std::size_t mostGrowth = 24 << 20;
constexpr int floodLength = 3000;
/// A popup for each currency and wording of a change, and one for a message.
constexpr std::size_t mostPopups = 2 * 11 + 1;
constexpr std::size_t mostNewNodes = 2000;
/// About 150 KB of frames.
constexpr int burstLength = 3200;
constexpr std::size_t mostNewTweens = 400;
constexpr int failures[] = {0, 404, 500};

/// What the program holds at the moment: its resident size would not show memory that was freed and taken again.
std::size_t allocatedBytes() {
#ifdef VEMORA_COUNTS_ALLOCATIONS
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped outside the heap and counted only in hblkhd, so both numbers are
    // needed.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Makes the start of a frame that claims a length of its own. The last four bytes of an empty
// frame are cut off and written anew, highest byte first: 0x1000'0000 becomes 10 00 00 00.
std::string header(bool isAnswer, std::uint32_t length) {
    net::Frame frame{.type = isAnswer ? net::VeltMessageTypeCode::RESPONSE : net::VeltMessageTypeCode::UPDATE,
                     .code = static_cast<std::uint8_t>(isAnswer ? 5 : 8)};
    std::string bytes = frame.bytes();
    bytes.resize(bytes.size() - 4);
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(length >> shift);
    return bytes;
}

}  // namespace

Attacks::~Attacks() {
    fmt::print("total huge-frames {}\ntotal flooded-notices {}\ntotal burst-plays {}\n", hugeFrames, floodedNotices,
               burstPlays);
    // A kind that was never drawn has no line here, since its entry is made at the first count.
    for (const auto& [kind, count] : spoiledPictures) fmt::print("total spoiled-pictures/{} {}\n", kind, count);
}

void Attacks::run() {
    const std::uint32_t session = client_.app.client.sessionId();
    sendHugeFrame();
    expectSessionGoesOn();
    EXPECT_EQ(client_.app.client.sessionId(), session) << "the connection was recovered, not the login made anew";
    flood();
    expectSessionGoesOn();
}

void Attacks::sendHugeFrame() {
    const server::Account* player = server_.accounts.find(client_.app.player.userId);
    if (!player) return;
    ++hugeFrames;
    client_.step(200);  // The line has been heard from: no keep-alive is due.
    const std::size_t before = allocatedBytes();
    std::size_t most = before;
    // Longer than the bytes that follow, so that only the limit can tell the frame for what it is.
    const std::uint32_t length = random_.chance(0.5) ? 0xFFFF'FFFF : 0x1000'0000;
    server_.network.inject(*player, header(random_.chance(0.5), length));
    // A megabyte in each frame, as a socket gives it.
    const std::string zeros(1 << 20, '\0');
    for (std::size_t sent = 0; sent < floodedBytes; sent += zeros.size()) {
        client_.step(1);
        // Read at every step, because a buffer that grows and is freed again would not show in a
        // single reading at the end.
        most = std::max(most, allocatedBytes());
        server_.network.inject(*player, zeros);
    }
    client_.step(1);
    EXPECT_LT(std::max(most, allocatedBytes()), before + mostGrowth)
        << "the client kept what a frame of " << length << " bytes brought";
}

void Attacks::flood() {
    server::Account* player = server_.accounts.find(client_.app.player.userId);
    if (!player) return;
    const std::size_t nodesBefore = client_.stats().nodes;
    const Value user = Value::object({{"id", player->id + 1}, {"displayName", "flood"}});
    for (int notice = 0; notice < floodLength; ++notice) {
        const auto currency = random_.chance(0.5) ? ChipType::koin : ChipType::gold;
        const auto reason = static_cast<net::UpdateMoneyTypeCode>(random_.between(0, 20));
        server_.credit(*player, currency, random_.between(-5, 100), reason);
        const std::string text = fmt::format("flood {}", notice);
        server_.notify(*player, NotifyCode::GENERAL_MESSAGE_NOTIFICATION, Value::object({{"message", text}}));
        server_.notify(*player, NotifyCode::NOTIFY_HEADLINE_MESSAGE, Value::object({{"message", text}}));
        server_.notify(*player, NotifyCode::GLOBAL_CHAT, Value::object({{"user", user}, {"message", text}}));
        // One for the credit and three for the notifications, so a whole flood adds 12,000.
        floodedNotices += 4;
    }
    client_.step(500);
    // The bound is 23, so the thousands of notices have to share popups instead of each opening
    // one.
    EXPECT_LE(client_.findAll<kavo_popup>().size(), mostPopups);
    EXPECT_LT(client_.stats().nodes, nodesBefore + mostNewNodes);
    // The account is the server's own, changed by each credit above, so a single change lost or
    // applied twice would show here.
    EXPECT_EQ(client_.app.player.koin, player->koin);
    EXPECT_EQ(client_.app.player.gold, player->gold);
}

void Attacks::expectSessionGoesOn() {
    const auto isBack = [this] { return client_.app.client.isSessionOpen(); };
    EXPECT_TRUE(client_.waitFor(isBack, 60'000)) << client_.describe();
}

void Attacks::burstOfPlays() {
    auto* ingame = dynamic_cast<table::Table*>(client_.app.scenes.current());
    const server::Account* player = server_.accounts.find(client_.app.player.userId);
    // The cast above gives null when the scene is not a table or there is none, so this covers
    // both. Other games have another plugin and are left alone.
    if (!ingame || !player || !dynamic_cast<shedding::SheddingPlugin*>(&ingame->plugin())) return;
    const Driver::Stats before = client_.stats();
    const std::size_t bytesBefore = allocatedBytes();
    // Used only if no other seat has a user. Otherwise the loop below ends with the last one that
    // has.
    net::UserId someone = player->id + 1;
    for (const table::Seat* seat : ingame->seats.others()) {
        if (seat->userID) someone = *seat->userID;
    }
    for (int play = 0; play < burstLength; ++play) {
        const CardValue card{random_.between(1, 13), random_.between(1, 4)};
        server_.notify(
            *player, net::GameNotifyCode::SUBMIT_TURN,
            Value::object({{"userId", someone}, {"remainCardCount", 12}, {"cards", server::toValue(Cards{card})}}));
        // True for 0, 100 and so on up to 3100, which gives 32 turns among the 3200 plays.
        if (play % 100 == 0) {
            server_.notify(*player, net::GameNotifyCode::SET_TURN,
                           Value::object({{"userId", someone}, {"newTurn", true}}));
        }
        ++burstPlays;
    }
    // Within the second before the first of them fade.
    client_.step(500);
    // The table may have been left during the step. The old pointer is only compared, never
    // followed, and counts from another scene would mean nothing.
    if (client_.app.scenes.current() != ingame) return;
    const Driver::Stats after = client_.stats();
    EXPECT_LT(after.tweens, before.tweens + mostNewTweens);
    EXPECT_LT(after.nodes, before.nodes + mostNewNodes);
    EXPECT_LT(allocatedBytes(), bytesBefore + mostGrowth) << "the client kept what a burst of plays brought";
}

void Attacks::spoilPicture(const std::string& fID) {
    constexpr const char* kinds[] = {"heavy", "huge", "no-picture", "none", "fine"};
    // The number picks both the name in kinds and the case below, so the two must keep the same
    // order.
    const int kind = random_.between(0, 4);
    ++spoiledPictures[kinds[kind]];
    const std::string address = "/" + fID + "/picture";
    switch (kind) {
        // One byte over the limit, the smallest body that must be refused for its size.
        case 0: return server_.http.replace(address, {200, std::string(mostSocialPictureBytes + 1, '\x89')});
        case 1: return server_.http.replace(address, {200, hugePicture()});
        case 2: return server_.http.replace(address, {200, "<html>no picture</html>"});
        case 3: return server_.http.replace(address, {random_.pick(failures), ""});
        // Takes back an earlier replacement, so a picture once spoilt can come right again. This
        // draw is counted too, as "fine".
        default: server_.http.restore(address);
    }
}

void Attacks::checkStoredPictures() {
    Files& files = client_.app.platform.files;
    std::uintmax_t held = 0;
    for (const auto& file : files.filesByAge(files.cachesFolder())) {
        const std::string id = file.stem().string();
        // The player's own picture is left out of both the check and the sum.
        if (file.extension() != ".png" || id == client_.app.player.fID) continue;
        held += files.sizeOf(file).value_or(0);
        const auto bytes = files.read(file);
        // A file that cannot be read counts as one that cannot be shown.
        const auto picture =
            bytes ? client_.app.platform.canvas.decodeImage(*bytes, socialPictureBounds) : std::nullopt;
        EXPECT_TRUE(picture) << "kept a picture that cannot be shown: " << id;
        if (picture) EXPECT_LE(std::max(picture->width, picture->height), socialPictureBounds.longestSide);
    }
    EXPECT_LE(held, mostSocialPicturesBytes);
    const Pictures& pictures = client_.app.engine.pictures();
    EXPECT_LE(pictures.keptDownloads(), Pictures::mostKeptDownloads);
    EXPECT_LE(pictures.keptDownloadPixels(), Pictures::mostKeptDownloadPixels);
}

const std::string& Attacks::hugePicture() {
    if (hugePicture_.empty()) {
        constexpr int side = 4096;
        const auto file = client_.system.folder() / "huge.png";
        // That is 16,777,216 pixels, but a single colour compresses so well that the file itself
        // stays small. It is therefore the dimensions, not the bytes, that are too much.
        savePng({side, side, std::vector(std::size_t{side} * side, Rgba{30, 90, 160, 255})}, file);
        // If the file cannot be read the string stays empty, and the next call makes the picture
        // again.
        hugePicture_ = client_.system.files.read(file).value_or("");
    }
    return hugePicture_;
}

}  // namespace vemora::soak
