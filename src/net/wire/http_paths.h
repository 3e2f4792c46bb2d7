/*
 * Holds the HTTP API's endpoint paths as compile-time constants; they have no leading slash, so
 * the separator has to come from the base address or from the code that joins the two.
 */
#pragma once

#include <string_view>

namespace vemora::net {

/// The endpoints of the HTTP API, relative to its base address.
struct HttpURL {
    static constexpr std::string_view API_INITIALIZE = "initialize";
    static constexpr std::string_view FORGOT_PASSWORD = "auth/forgot_password";
    static constexpr std::string_view REGISTER = "auth/register";
    static constexpr std::string_view VERSION_CONFIGURE = "version_cfg";
    static constexpr std::string_view INIT_TRANSACTION = "payment/initialize";
    static constexpr std::string_view COMPLETE_TRANSACTION = "payment/complete";
    static constexpr std::string_view DEALER_CONFIG = "dealer_cfg";
    static constexpr std::string_view PROVIDER_BY_PACKAGE = "cfg_by_key";
};

}  // namespace vemora::net
