/*
 * Acts as a store that keeps its unfinished purchases in a settings file. An accepted purchase is
 * recorded and saved before it is delivered, and stays recorded until finishTransaction erases it,
 * so that init can deliver it again in a later run. Each transaction reaches the listener through
 * a timer of zero delay.
 */
#include "app/stand_ins/sandbox_store.h"

#include <fmt/chrono.h>

#include "app/app.h"
#include "app/config.h"
#include "app/settings_store.h"
#include "app/stand_ins/sandbox_dialog.h"
#include "base/clock.h"
#include "engine/engine.h"

namespace vemora {
namespace {

using State = StoreTransaction::State;

constexpr char fileName[] = "sandbox_store.dat";

// Writes each byte as two hex digits between angle brackets: "TEST" becomes <54455354>.
std::string receiptOf(std::string_view identifier) {
    std::string digits;
    for (const unsigned char byte : identifier) digits += fmt::format("{:02x}", byte);
    return '<' + digits + '>';
}

}  // namespace

SandboxStore::SandboxStore(App& app) : app_(app) {
    // Without the setting the file is not read, so init finds nothing to deliver.
    if (!app.config.sandbox) return;
    const Value stored = app.sav.loadObject(fileName).value_or(Value());
    for (const auto& [identifier, purchase] : stored.members()) {
        // Missing texts become empty, but a missing buyer stays absent.
        unfinished_[identifier] = {purchase["productId"].toString().value_or(""),
                                   purchase["date"].toString().value_or(""), purchase["buyer"].toString()};
    }
}

Subscription SandboxStore::init(const std::string& /*storeName*/, Listener listener) {
    // Replaces the receiver before: transactions still waiting go to the new listener, since
    // deliver() looks the receiver up when its timer fires.
    receiver_ = std::make_shared<Receiver>();
    receiver_->listener = std::move(listener);
    // Deliveries are only queued here, so a listener that finishes a transaction cannot erase from
    // the map during this loop.
    for (const auto& [identifier, purchase] : unfinished_) deliverPurchase(identifier);
    return Subscription(receiver_);
}

void SandboxStore::purchase(const std::string& productId, const std::string& buyer) {
    if (!app_.config.sandbox) {
        return deliver({.state = State::failed,
                        .productIdentifier = productId,
                        .errorType = "unavailable",
                        .errorString = "This system has no store"});
    }
    app_.engine.stage().add<SandboxDialog>({
        .title = "Cửa hàng thử nghiệm",
        .text = productId + "\nĐây là giao dịch thử: bạn không bị trừ tiền.",
        .acceptLabel = "Mua thử",
        .onAnswer =
            [this, productId, buyer](bool isAccepted) {
                if (isAccepted) return complete(productId, buyer);
                deliver({.state = State::cancelled, .productIdentifier = productId});
            },
    });
}

void SandboxStore::finishTransaction(const StoreTransaction& transaction) {
    // A transaction without an identifier, such as a cancelled or consumed one, or with an unknown
    // one leaves the file untouched.
    if (transaction.identifier && unfinished_.erase(*transaction.identifier) > 0) save();
}

void SandboxStore::consumePurchase(const std::vector<std::string>& productIds) {
    for (const auto& productId : productIds) deliver({.state = State::consumed, .productIdentifier = productId});
}

void SandboxStore::complete(const std::string& productId, const std::string& buyer) {
    // The random part, padded to eight hex digits, tells apart purchases made within the same
    // second.
    const auto identifier = fmt::format("TEST-{}-{:08x}", app_.clock.epochSeconds(), app_.random.next() >> 32);
    const auto today = fmt::localtime(static_cast<std::time_t>(app_.clock.epochSeconds()));
    unfinished_[identifier] = {productId, fmt::format("{:%d/%m/%Y}", today), buyer};
    save();
    deliverPurchase(identifier);
}

void SandboxStore::deliverPurchase(const std::string& identifier) {
    // The identifier must already be in the map, as at() throws for an unknown one.
    const Purchase& purchase = unfinished_.at(identifier);
    StoreTransaction transaction{.state = State::purchased,
                                 .productIdentifier = purchase.productId,
                                 .identifier = identifier,
                                 .date = purchase.date,
                                 .buyer = purchase.buyer};
    // Android transactions carry a package name and a token, the others a receipt.
    if (app_.isAndroid) {
        transaction.packageName = app_.packageName;
        transaction.token = "sandbox-" + identifier;
    } else {
        transaction.receipt = receiptOf(identifier);
    }
    deliver(std::move(transaction));
}

void SandboxStore::deliver(StoreTransaction transaction) {
    // The callback uses this store, so its subscription is kept in a member.
    deliveries_ += app_.engine.timers().after(0, [this, transaction = std::move(transaction)] {
        // The copy keeps the listener alive should it replace itself.
        if (const auto receiver = receiver_; receiver && receiver->active) receiver->listener(transaction);
    });
}

void SandboxStore::save() const {
    // The file is rewritten whole from the map, which is how an erased purchase leaves it.
    Value stored = Value::object();
    for (const auto& [identifier, purchase] : unfinished_) {
        Value entry = Value::object({{"productId", purchase.productId}, {"date", purchase.date}});
        // Written only where there is one, so that loading can tell no buyer from an empty name.
        if (purchase.buyer) entry.set("buyer", *purchase.buyer);
        stored.set(identifier, std::move(entry));
    }
    app_.sav.saveObject(fileName, stored);
}

}  // namespace vemora
