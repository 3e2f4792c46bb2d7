/*
 * Matches requests to handlers by code and type, and HTTP calls to routes by path. A handler makes
 * the answer, and amendments then add to it if it succeeded. Registrations must come before the
 * calls they are to serve.
 */
#include "server/core/router.h"

namespace vemora::server {

void Router::on(RequestCode code, std::optional<Code> type, Handler handler) {
    std::optional<std::int64_t> number;
    if (type) number = type->value;
    handlers_[{code, number}] = std::move(handler);
}

void Router::amend(RequestCode code, Amendment amendment) {
    // Unlike handlers, amendments add up: those for the same code all run, in the order of
    // registration.
    amendments_.emplace(code, std::move(amendment));
}

void Router::route(std::string path, Route route) {
    routes_[std::move(path)] = std::move(route);
}

Answer Router::dispatch(const Request& request) const {
    // A request of type 3 looks for {code, 3} first and then for the handler without a type.
    auto found = handlers_.find({request.code, request["type"].toInteger()});
    if (found == handlers_.end()) found = handlers_.find({request.code, std::nullopt});
    Answer answer = found == handlers_.end() ? Answer(ResultCode::BAD_REQUEST) : found->second(request);
    applyAmendments(request, answer);
    return answer;
}

void Router::applyAmendments(const Request& request, Answer& answer) const {
    if (!answer.succeeded()) return;
    for (const auto& [code, amendment] : amendments_) {
        if (code == request.code) amendment(request, answer.payload);
    }
}

WebReply Router::serve(const WebCall& call) const {
    for (const auto& [path, route] : routes_) {
        // The map's descending order puts "/a/b/" before "/a/", so the more specific route wins.
        if (path.ends_with('/') ? call.path.starts_with(path) : call.path == path) return route(call);
    }
    return WebReply::notFound();
}

}  // namespace vemora::server
