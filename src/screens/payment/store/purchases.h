#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "net/payment.h"
#include "platform/store.h"

namespace vemora {
class App;
}

namespace vemora::payment {

/// A receipt of hexadecimal digits between two brackets, as the Base64 of its bytes.
std::string encodeStoreReceipt(std::string_view receipt);

/// Takes the store's transactions to the server: `app.state<Purchases>()`. It outlives the overlays, and finishes a
/// purchase only once the server has answered, so that one whose report is lost is delivered and reported again. A
/// report whose answer does not come is sent again after a while: the store's purchase token keeps the server from
/// crediting it twice, so that a lost answer costs a delay, never the purchases that follow it.
class Purchases {
public:
    /// The overlay that opened the store last. Each has its own form of the report and of the apology.
    enum class Opener { topup, store };

    explicit Purchases(App& app);

    /// The store then delivers whatever is unfinished. The reports that wait for their answers stay paired with
    /// them, whichever overlay opens the store and however often.
    void openStore(Opener opener);

    /// In the order of the store packages.
    const std::vector<std::string>& productIds() const { return productIds_; }
    void buy(const std::string& productId) { store_.purchase(productId); }

    /// The store or the server has said something: the player's wait is over.
    Signal<> heard;

private:
    void onStoreTransaction(const StoreTransaction& transaction);
    void report(const StoreTransaction& purchase);
    void waitForAnswers();
    void reportAgain();
    void onIAPTopupDone(net::ResultCode result);
    bool isAwaitingAnswer(const StoreTransaction& purchase) const;
    net::IapTopup reportOf(const StoreTransaction& purchase) const;
    void settle();
    std::string storeName() const;

    App& app_;
    Store& store_;
    Opener opener_ = Opener::topup;
    std::vector<std::string> productIds_;
    struct Report {
        StoreTransaction purchase;
        net::IapTopup sent;
    };
    std::vector<Report> reported_;
    std::vector<net::ResultCode> answers_;
    Subscription answerWait_;
    Subscription transactions_;
    Subscription answerListener_;
};

}  // namespace vemora::payment
