#pragma once

#include <cstdint>

namespace vemora::net {

/// Names a request by the connection that carried it and by its place among the requests of its code on that
/// connection. The server answers every request once, in order, on the connection that carried it: so the n-th answer
/// of a code on a connection is that of the n-th request, and no answer reaches a request of another connection.
struct Ticket {
    /// Counts the connections since the start: each login opens one, and so does each socket of a recovery. 0: the
    /// request went out on none, and no answer will come.
    std::uint64_t connection = 0;
    std::uint64_t place = 0;

    bool operator==(const Ticket&) const = default;
};

}  // namespace vemora::net
