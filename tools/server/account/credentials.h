#pragma once

#include "server/core/account.h"

namespace vemora::server {

/// The account that an AUTH request proves to own, or none. The first quick or social login makes the account.
Account* identify(Accounts& accounts, const Value& login);

/// Whether a new account may take this name and password, or why not.
ResultCode checkNewCredentials(Accounts& accounts, std::string_view username, std::string_view password);
ResultCode checkNewPassword(std::string_view username, std::string_view password);

/// A phone number as it is stored and compared: digits without leading zeros; empty when `text` is no number.
std::string normalMobile(std::string_view text);

}  // namespace vemora::server
