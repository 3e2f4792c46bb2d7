#pragma once

#include "net/wire/codes.h"

namespace vemora {

/// What the answer to DELETE_FRIEND is told as.
constexpr const char* unfriendText(net::ResultCode result) {
    return result == net::ResultCode::SUCCESS ? "Đã xóa bạn thành công" : "Xóa bạn thất bại, vui lòng thử lại";
}

}  // namespace vemora
