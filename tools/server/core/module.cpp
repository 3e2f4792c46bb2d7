/*
 * Gives modules their router out of line, since module.h only declares Server.
 */
#include "server/core/module.h"

#include "server/core/server.h"

namespace vemora::server {

Router& Module::router() {
    return server_.router;
}

}  // namespace vemora::server
