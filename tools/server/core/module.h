#pragma once

#include <type_traits>

#include "base/scope.h"
#include "server/core/router.h"

namespace vemora::server {

class Server;

/// One feature of the server. Its constructor registers what it handles, and features.cpp names it in one line.
/// Wherever a callback is taken, a pointer to a member function of the module will do:
///
///     on(RequestCode::GIFT_CODE, &GiftCodes::redeem);
///     on(RequestCode::TAI_XIU, net::TaiXiuAction::ADD_BET, [this](const Request& request) -> Answer { ... });
class Module {
public:
    explicit Module(Server& server) : server_(server) {}
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;

protected:
    /// Handles the requests with this code. The answer goes out before whatever the handler notifies.
    void on(RequestCode code, auto handler) { router().on(code, std::nullopt, bound(std::move(handler))); }
    /// Handles those whose `type` is this one.
    void on(RequestCode code, Code type, auto handler) { router().on(code, type, bound(std::move(handler))); }
    /// Adds fields to the successful answers of another module: `(const Request&, Value& payload)`.
    void amend(RequestCode code, auto amendment) { router().amend(code, bound(std::move(amendment))); }
    /// Answers HTTP calls: `(const WebCall&) -> WebReply`. A path that ends in "/" takes everything below it.
    void route(std::string path, auto handler) { router().route(std::move(path), bound(std::move(handler))); }

    Server& server_;
    Scope scope_;  ///< For the module's timers and signal listeners.

private:
    Router& router();

    template <typename Method, typename Self>
    auto bound(Method Self::*method) {
        return [this, method](auto&... args) { return (static_cast<Self*>(this)->*method)(args...); };
    }

    template <typename Callback>
    requires(!std::is_member_pointer_v<Callback>) Callback bound(Callback callback) { return callback; }
};

}  // namespace vemora::server
