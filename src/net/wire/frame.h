#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"
#include "net/wire/codes.h"

namespace vemora::net {

/// One message of the game connection, in either direction.
struct Frame {
    VeltMessageTypeCode type = VeltMessageTypeCode::REQUEST;
    std::uint8_t code = 0;                    ///< A request code; in an UPDATE, a common or a game's notification code.
    ResultCode result = ResultCode::SUCCESS;  ///< RESPONSE only.
    std::uint32_t sessionId = 0;              ///< REQUEST only.
    VeltContentTypeCode contentType = VeltContentTypeCode::MESSAGE_PACK;
    std::string payload;

    std::string bytes() const;
    /// The payload: nothing when it is malformed, null when its content type is not read.
    std::optional<Value> decode() const;
};

std::string buildVeltRequest(RequestCode code, std::uint32_t sessionId, const Value& payload,
                             VeltContentTypeCode contentType = VeltContentTypeCode::MESSAGE_PACK);
std::string buildVeltResponse(RequestCode code, ResultCode result, const Value& payload,
                              VeltContentTypeCode contentType = VeltContentTypeCode::MESSAGE_PACK);
std::string buildVeltUpdate(std::uint8_t code, const Value& payload,
                            VeltContentTypeCode contentType = VeltContentTypeCode::MESSAGE_PACK);

/// The largest payload that a frame may declare. Past it the stream counts as broken, so that a peer cannot have the
/// other end hold what it likes: the largest real frame, a full leaderboard or mail list, is far below it.
inline constexpr std::uint32_t mostPayloadBytes = 1 << 20;

/// Cuts frames out of a byte stream, in time linear in the bytes however they are chunked.
class FrameSplitter {
public:
    enum class Side {
        client,  ///< Reads RESPONSE and UPDATE frames.
        server,  ///< Reads REQUEST frames.
    };

    explicit FrameSplitter(Side side) : side_(side) {}

    void append(std::string_view bytes);
    /// The next whole frame, if it has arrived.
    std::optional<Frame> next();
    /// True when next() has met a byte that starts no frame, or a length past `mostPayloadBytes`: the stream cannot be
    /// delimited any more, and nothing of it is held.
    bool isBroken() const { return broken_; }
    std::size_t heldBytes() const { return buffer_.size() - start_; }
    /// Drops what is held, for a new connection.
    void clear();

private:
    std::nullopt_t breakStream();

    Side side_;
    std::string buffer_;
    std::size_t start_ = 0;
    bool broken_ = false;
};

}  // namespace vemora::net
