#pragma once

#include <functional>
#include <map>
#include <optional>

#include "server/core/account.h"
#include "server/core/web.h"

namespace vemora::server {

/// A request of a player who is logged in.
struct Request {
    Account& account;
    RequestCode code;
    const Value& payload;

    const Value& operator[](std::string_view field) const { return payload[field]; }
    std::string text(std::string_view field) const { return textOf(payload, field); }
    std::int64_t number(std::string_view field) const { return numberOf(payload, field); }
};

/// Finds the handler of a request or an HTTP call. A later registration replaces an earlier one.
class Router {
public:
    using Handler = std::function<Answer(const Request&)>;
    using Amendment = std::function<void(const Request&, Value& payload)>;
    using Route = std::function<WebReply(const WebCall&)>;

    /// With a `type`, the handler gets only the requests of that type, and goes before one without.
    void on(RequestCode code, std::optional<Code> type, Handler handler);
    void amend(RequestCode code, Amendment amendment);
    /// A path that ends in "/" takes everything below it.
    void route(std::string path, Route route);

    /// BAD_REQUEST when nobody handles it.
    Answer dispatch(const Request& request) const;
    void applyAmendments(const Request& request, Answer& answer) const;
    WebReply serve(const WebCall& call) const;

private:
    std::map<std::pair<RequestCode, std::optional<std::int64_t>>, Handler> handlers_;
    std::multimap<RequestCode, Amendment> amendments_;
    std::map<std::string, Route, std::greater<>> routes_;  ///< A longer path comes before its own beginnings.
};

}  // namespace vemora::server
