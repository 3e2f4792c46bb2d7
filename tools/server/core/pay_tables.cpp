/*
 * Parses the JSON text compiled into the program on the first call and returns that same value
 * afterwards.
 */
#include "server/core/pay_tables.h"

namespace vemora::server {
namespace {

constexpr std::string_view text =
#include "paytables.inc"
    ;

}  // namespace

const Value& payTables() {
    static const Value tables = Value::parse(text).value();
    return tables;
}

}  // namespace vemora::server
