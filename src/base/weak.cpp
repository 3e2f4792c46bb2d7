/*
 * Prints a message to stderr and aborts without unwinding the stack.
 */
#include "base/weak.h"

#include <cstdio>
#include <cstdlib>

namespace vemora {

void failOnEmptyWeak() {
    std::fputs("vemora: an empty Weak was dereferenced\n", stderr);
    std::abort();
}

}  // namespace vemora
