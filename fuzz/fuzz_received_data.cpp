/*
 * Hands each libFuzzer input to receiveInEveryGame() and ignores the count.
 */
#include <cstdint>

#include "receive_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vemora::net::receiveInEveryGame({reinterpret_cast<const char*>(data), size});
    return 0;
}
