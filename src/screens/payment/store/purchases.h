#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "net/ids.h"
#include "net/payment.h"
#include "net/ticket.h"
#include "platform/store.h"

namespace vemora {
class App;
}

namespace vemora::payment {

/// A receipt of hexadecimal digits between two brackets, as the Base64 of its bytes.
std::string encodeStoreReceipt(std::string_view receipt);

/// Takes the store's transactions to the server: `app.state<Purchases>()`. It outlives the overlays, and finishes a
/// purchase only once the server has answered, so that one whose report is lost is delivered and reported again.
///
/// An answer does not name its purchase, but the connection does: on one connection every request is answered once,
/// in order, and no answer reaches another connection. So a report goes out only while its buyer is logged in, one
/// at a time, and waits for its answer however long it takes; it is sent again only on a new connection of its buyer,
/// after a recovery or a login, since the answer on the old one can no longer come. Its buyer is the account that the
/// store was given at purchase and brings back with the transaction, also after a restart; another account never
/// reports it, and nothing is sent while no session is open. An answer that the session had ended before the report
/// came settles nothing, nor does a success that cannot be read: the server may have credited it, so it is neither
/// apologised for nor sent again on that connection, and goes again on its buyer's next one. A purchase reported twice
/// is one whose answer was lost or unread; the store's transaction id and purchase token are what the server tells it
/// by.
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
    void buy(const std::string& productId);

    /// The store or the server has said something: the player's wait is over.
    Signal<> heard;

private:
    struct Report {
        StoreTransaction purchase;
        net::IapTopup sent;
        std::string buyer;  ///< As the store knows the account.
        /// Of its send on the connection in use, while it waits for the answer there.
        std::optional<net::Ticket> ticket;
        bool isHeld = false;  ///< Its answer could not be read: it waits for the next connection.
        int sends = 0;
    };

    void onStoreTransaction(const StoreTransaction& transaction);
    void report(const StoreTransaction& purchase);
    void onSessionOpened();
    void sendNext();
    void onIAPTopupDone(net::ResultCode result, bool isReadable);
    std::string player() const;
    bool isAwaitingAnswer(const StoreTransaction& purchase) const;
    net::IapTopup reportOf(const StoreTransaction& purchase) const;
    void settle(std::deque<Report>::iterator answered, net::ResultCode result);
    void apologise();
    std::string storeName() const;

    App& app_;
    Store& store_;
    Opener opener_ = Opener::topup;
    std::vector<std::string> productIds_;
    /// In the order in which the store delivered them.
    std::deque<Report> waiting_;
    Subscription transactions_;
    Subscription answerListener_;
    Subscription sessions_;
};

}  // namespace vemora::payment
