#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "server/core/dealer.h"
#include "server/core/match_result.h"
#include "server/core/module.h"
#include "server/core/secrets.h"
#include "server/core/sessions.h"
#include "server/core/timers.h"

namespace vemora::server {

struct ServerOptions {
    std::uint64_t seed = 1;
    HashCost hashCost = HashCost::full;
    std::string webAddress = "http://127.0.0.1:7711";  ///< Where clients reach this server's pages and pictures.
    Value saved;                                       ///< What Server::save gave in an earlier run.
};

/// The game service without its transports: they feed `sessions` and `router`, and call tick(), all on one thread.
class Server {
public:
    /// Has every module of features.cpp.
    Server(const Clock& clock, ServerOptions options);
    ~Server();

    /// Runs the timers that are due.
    void tick() { timers.runDue(); }
    /// Everything that outlasts a run.
    Value save() const;

    template <std::derived_from<Module> T, typename... Args>
    T& add(Args&&... args) {
        modules_.push_back(std::make_unique<T>(*this, std::forward<Args>(args)...));
        return static_cast<T&>(*modules_.back());
    }

    /// Asking for a module that has not been added yet is a bug, and throws.
    template <std::derived_from<Module> T>
    T& module() const {
        for (const auto& module : modules_) {
            if (auto* found = dynamic_cast<T*>(module.get())) return *found;
        }
        throw std::logic_error("a module is used before features.cpp adds it");
    }

    void notify(const Account& account, Code code, Value payload = Value::object());

    /// Adds money, or takes it down to 0, and returns the real change. Only with a `reason` does UPDATE_MONEY tell the
    /// client of a change, which it then shows in a popup.
    Money credit(Account& account, ChipType currency, Money amount, std::optional<UpdateMoneyTypeCode> reason = {});

    Millis now() const { return clock_.epochMillis(); }
    /// The number of the present day in Vietnam, counted from 1 January 1970.
    std::int64_t today() const;

    const ServerOptions options;
    Accounts accounts;
    Shelves state;  ///< Saved with the accounts; for what belongs to one player, see Account::state.
    Dealer dealer;
    Timers timers;
    Router router;
    Sessions sessions;

    /// Once for each player of a finished match or round, computer opponents included.
    Signal<const MatchResult&> matchFinished;

private:
    const Clock& clock_;
    std::vector<std::unique_ptr<Module>> modules_;
};

}  // namespace vemora::server
