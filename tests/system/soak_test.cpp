/*
 * Runs the tour twice: on an unreliable line and a hostile one.
 */
#include "system/tour.h"

namespace vemora::soak {
namespace {

TEST_F(Tour, OnAnUnreliableLine) {
    run(Trouble::unreliable);
}

TEST_F(Tour, AgainstAHostileServer) {
    run(Trouble::hostile);
}

}  // namespace
}  // namespace vemora::soak
