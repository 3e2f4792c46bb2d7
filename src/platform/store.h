#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/scope.h"

namespace vemora {

struct StoreTransaction {
    enum class State { purchased, restored, cancelled, failed, consumed };

    State state = State::failed;
    std::optional<std::string> productIdentifier;
    std::optional<std::string> identifier;
    std::optional<std::string> date;
    std::optional<std::string> packageName;
    std::optional<std::string> token;
    std::optional<std::string> receipt;  ///< Hexadecimal digits between angle brackets.
    /// The account reference given to purchase(); none when the purchase was made without one.
    std::optional<std::string> buyer;
    std::string errorType;
    std::string errorString;
};

/// The system's app store. Transactions reach the listener in a later frame, never inside one of these calls.
class Store {
public:
    using Listener = std::function<void(const StoreTransaction&)>;

    virtual ~Store() = default;

    /// Replaces the listener, which then gets every purchase that is not finished yet, those of earlier runs too.
    /// `storeName` is "google" or "apple".
    virtual Subscription init(const std::string& storeName, Listener listener) = 0;
    /// `buyer` names the account that pays, as the store's account reference: its transaction brings it back, also
    /// in a later run.
    virtual void purchase(const std::string& productId, const std::string& buyer) = 0;
    /// The transaction will not be delivered again.
    virtual void finishTransaction(const StoreTransaction& transaction) = 0;
    /// Android only. Each product comes back as a transaction in the state `consumed`.
    virtual void consumePurchase(const std::vector<std::string>& productIds) = 0;
};

}  // namespace vemora
