#pragma once

#include <deque>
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
/// purchase only once the server has answered, so that one whose report is lost is delivered and reported again. An
/// answer does not name its purchase, so the reports go one at a time. One whose answer does not come is sent again
/// after a while, waiting longer each time, and after a few sends waits for the next opening of the store: the store's
/// purchase token keeps the server from crediting it twice, so that a lost answer costs a delay, never the purchases
/// that follow it.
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

    /// While the report on its way waits for its answer, to be sent again if none comes: an engine timer runs.
    bool isTimingAnAnswer() const { return isTiming_; }

    /// The store or the server has said something: the player's wait is over.
    Signal<> heard;

private:
    void onStoreTransaction(const StoreTransaction& transaction);
    void report(const StoreTransaction& purchase);
    void resume();
    void goOn();
    void sendFirst();
    void wait(double millis);
    void onNoAnswer();
    void onIAPTopupDone(net::ResultCode result);
    bool isAwaitingAnswer(const StoreTransaction& purchase) const;
    net::IapTopup reportOf(const StoreTransaction& purchase) const;
    void settle(net::ResultCode result);
    void apologise();
    std::string storeName() const;

    App& app_;
    Store& store_;
    Opener opener_ = Opener::topup;
    std::vector<std::string> productIds_;
    struct Report {
        StoreTransaction purchase;
        net::IapTopup sent;
    };
    /// In the order of their reports; the first is the one on its way.
    std::deque<Report> waiting_;
    /// The sends of the first report that wait for their answer, and its rounds since it went first or was resumed.
    int sends_ = 0;
    int rounds_ = 0;
    /// The answers that may still come to the earlier sends of a report already settled.
    int strays_ = 0;
    /// While `answerWait_` runs. Once the first report has used up its rounds, nothing runs until the store is opened.
    bool isTiming_ = false;
    Subscription answerWait_;
    Subscription transactions_;
    Subscription answerListener_;
};

}  // namespace vemora::payment
