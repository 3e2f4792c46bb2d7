/*
 * Hashes passwords and makes digests and tokens with libsodium. Each public function calls prepare
 * before it uses the library. Passwords get a slow, salted hash, while digests and tokens are 16
 * bytes written as hexadecimal digits.
 */
#include "server/core/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <cstdlib>

namespace vemora::server {
namespace {

using Bytes = std::array<unsigned char, 16>;

/// The library fails only without a source of randomness or without memory; no account is safe to make then.
void require(bool worked) {
    if (worked) return;
    fmt::print(stderr, "vemora-server: the cryptography library failed\n");
    std::abort();
}

void prepare() {
    // sodium_init gives 1 when it has already run, so calling this again is harmless.
    require(sodium_init() >= 0);
}

std::string hex(const Bytes& bytes) {
    // Two digits a byte keep the length at 32: a byte of 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string hashPassword(std::string_view password, HashCost cost) {
    prepare();
    const bool full = cost == HashCost::full;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    require(crypto_pwhash_str(hash.data(), password.data(), password.size(),
                              full ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                              full ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) == 0);
    // The library ends the hash with a zero byte, where the conversion to a string stops.
    return hash.data();
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    prepare();
    // An account with an empty hash matches no password.
    return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string digestOf(std::string_view credential) {
    prepare();
    const std::basic_string<unsigned char> input(credential.begin(), credential.end());
    Bytes digest{};
    // Without a key or salt, equal credentials give equal digests, so a stored digest can be
    // compared directly.
    crypto_generichash(digest.data(), digest.size(), input.data(), input.size(), nullptr, 0);
    return hex(digest);
}

std::string randomToken() {
    prepare();
    Bytes bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return hex(bytes);
}

}  // namespace vemora::server
