#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/store.h"

namespace vemora {

class App;

/// With the setting `sandbox` a purchase is a question to the player and costs nothing; without it every one fails.
class SandboxStore final : public Store {
public:
    explicit SandboxStore(App& app);

    Subscription init(const std::string& storeName, Listener listener) override;
    void purchase(const std::string& productId, const std::string& buyer) override;
    void finishTransaction(const StoreTransaction& transaction) override;
    void consumePurchase(const std::vector<std::string>& productIds) override;

private:
    struct Receiver : Registration {
        Listener listener;
    };
    struct Purchase {
        std::string productId;
        std::string date;
        std::optional<std::string> buyer;  ///< None in a file written before purchases named their buyers.
    };

    void complete(const std::string& productId, const std::string& buyer);
    void deliverPurchase(const std::string& identifier);
    void deliver(StoreTransaction transaction);
    void save() const;

    App& app_;
    std::shared_ptr<Receiver> receiver_;
    std::map<std::string, Purchase> unfinished_;  // By transaction identifier.
    Scope deliveries_;
};

}  // namespace vemora
