/*
 * Finds the value that one listener argument is decoded from, either inside the message or built
 * in the caller's scratch. A reference to scratch holds its value only until the next call, so
 * deliver() converts each argument before it picks the next.
 */
#include "net/catalogue.h"

namespace vemora::net::catalogue {

const Value& pick(const Source& source, const Message& message, Value& scratch) {
    using From = Source::From;
    // With onSuccess("desc") and a result of UNKNOWN_ERROR, the argument is null even if the
    // payload has "desc".
    const bool withheld = (source.from == From::fieldOnSuccess && message.result != ResultCode::SUCCESS) ||
                          (!source.requiredKey.empty() && !message.payload.contains(source.requiredKey));
    if (withheld) return scratch = Value();

    switch (source.from) {
        case From::result: return scratch = message.result;
        case From::payload: return message.payload;
        case From::readablePayload: return message.isReadable ? message.payload : scratch = Value();
        case From::player: return scratch = playerIdOf(message.payload);
        default: return message.payload[source.key];
    }
}

}  // namespace vemora::net::catalogue
