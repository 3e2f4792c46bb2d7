#include "screens/payment/store/purchases.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "app/app.h"
#include "app/config.h"
#include "base/base64.h"
#include "engine/engine.h"
#include "kit/kavo_popup.h"
#include "net/velt_client.h"
#include "screens/payment/unknown_outcome.h"
#include "screens/shared/money_outcome.h"

namespace vemora::payment {
namespace {

/// How the names of the chip packages end, in the store and on the server alike.
constexpr std::array packageEndings{".xu_2000", ".xu_5000"};

std::string productPrefix(const App& app) {
    if (app.isAndroid) return app.packageName;
    const auto own = app.config.iosStorePackages.find(app.providerCode);
    return own == app.config.iosStorePackages.end() ? app.config.storePackage : own->second;
}

}  // namespace

std::string encodeStoreReceipt(std::string_view receipt) {
    if (receipt.size() < 2) return {};
    std::string digits(receipt.substr(1, receipt.size() - 2));
    std::erase(digits, ' ');

    std::string bytes;
    for (std::size_t start = 0; start < digits.size(); start += 2) {
        const char* end = digits.data() + std::min(start + 2, digits.size());
        unsigned char byte = 0;
        if (std::from_chars(digits.data() + start, end, byte, 16).ptr == end) bytes += static_cast<char>(byte);
    }
    return base64::encode(bytes);
}

Purchases::Purchases(App& app)
    : app_(app),
      store_(app.state<Store>()),
      answerListener_(app.client.addRequestListener(
          net::onIAPTopupDone, [this](auto result, const auto& answer) { onIAPTopupDone(result, !answer.isNull()); })),
      sessions_(app.client.sessionOpened.connect([this] { onSessionOpened(); })) {}

void Purchases::openStore(Opener opener) {
    opener_ = opener;
    productIds_.clear();
    for (const char* ending : packageEndings) productIds_.push_back(productPrefix(app_) + ending);
    transactions_ = store_.init(storeName(), [this](const StoreTransaction& event) { onStoreTransaction(event); });
}

void Purchases::buy(const std::string& productId) {
    store_.purchase(productId, player());
}

std::string Purchases::player() const {
    return std::to_string(app_.player.userId);
}

std::string Purchases::storeName() const {
    return app_.isAndroid ? "google" : "apple";
}

void Purchases::onStoreTransaction(const StoreTransaction& transaction) {
    if (transaction.state == StoreTransaction::State::purchased) {
        // The store delivers an unfinished purchase again whenever it is opened, with its buyer; one that waits has
        // been reported already.
        if (!isAwaitingAnswer(transaction)) report(transaction);
    } else {
        store_.finishTransaction(transaction);
    }
    heard.emit();
}

bool Purchases::isAwaitingAnswer(const StoreTransaction& purchase) const {
    return purchase.identifier && std::ranges::any_of(waiting_, [&](const Report& reported) {
               return reported.purchase.identifier == purchase.identifier;
           });
}

void Purchases::report(const StoreTransaction& purchase) {
    // One bought by a build that did not name its buyer is the logged-in player's.
    waiting_.push_back({.purchase = purchase, .sent = reportOf(purchase), .buyer = purchase.buyer.value_or(player())});
    sendNext();
}

void Purchases::onSessionOpened() {
    // The answers awaited on the connection before can no longer come.
    for (Report& each : waiting_) {
        each.ticket.reset();
        each.isHeld = false;
    }
    sendNext();
}

// One report at a time, so that the answer that comes on its connection is its own.
void Purchases::sendNext() {
    if (!app_.client.isSessionOpen() ||
        std::ranges::any_of(waiting_, [](const Report& each) { return each.ticket.has_value(); }))
        return;
    const auto next = std::ranges::find_if(
        waiting_, [own = player()](const Report& each) { return each.buyer == own && !each.isHeld; });
    if (next == waiting_.end()) return;
    app_.client.iapTopup(next->sent);
    ++next->sends;
    if (const net::Ticket sent = app_.client.lastTicket(); sent.connection != 0) next->ticket = sent;
}

net::IapTopup Purchases::reportOf(const StoreTransaction& purchase) const {
    net::IapTopup report{.transId = purchase.identifier,
                         .transDate = purchase.date,
                         .packageName = purchase.packageName,
                         .productId = purchase.productIdentifier,
                         .token = purchase.token,
                         .provider = storeName()};
    const std::string& package = app_.config.storePackage;
    for (std::size_t index = 0; index < productIds_.size(); ++index) {
        if (productIds_[index] == purchase.productIdentifier) report.item = package + packageEndings[index];
    }

    if (opener_ == Opener::topup) {
        if (purchase.receipt) report.receipt = encodeStoreReceipt(*purchase.receipt);
        return report;
    }
    report.transId = report.transId.value_or("1234");
    report.transDate = report.transDate.value_or("06/11/2015");
    report.packageName = report.packageName.value_or(package);
    report.productId = report.productId.value_or(package + ".100k");
    report.token = report.token.value_or("77777777");
    return report;
}

void Purchases::onIAPTopupDone(net::ResultCode result, bool isReadable) {
    heard.emit();
    const net::Ticket answer = app_.client.answering();
    const auto answered = std::ranges::find(waiting_, std::optional(answer), &Report::ticket);
    if (answered == waiting_.end()) return;
    // The server no longer held the session that sent it, and has not looked at the purchase. The report holds its
    // place until the next session of its buyer, which sends it again.
    if (result == net::ResultCode::INVALID_SESSION) return;
    if (isOutcomeUnknown(result, isReadable)) {
        answered->ticket.reset();
        answered->isHeld = true;
        return sendNext();
    }
    settle(answered, result);
}

void Purchases::settle(std::deque<Report>::iterator answered, net::ResultCode result) {
    const Report settled = std::move(*answered);
    waiting_.erase(answered);

    store_.finishTransaction(settled.purchase);
    if (result != net::ResultCode::SUCCESS) {
        apologise();
    } else if (app_.isAndroid && settled.purchase.productIdentifier) {
        store_.consumePurchase({*settled.purchase.productIdentifier});
    }
    // The server's notice of the money may have gone with the connection that carried the report before.
    if (settled.sends > 1 && result == net::ResultCode::SUCCESS) app_.state<UnknownOutcomes>().mustLookUp();
    sendNext();
}

void Purchases::apologise() {
    const std::string currency = opener_ == Opener::topup ? goldName : " Chip";
    showPopup(app_.engine.stage(), app_,
              {.text = "Có lỗi xảy ra trong quá trình nạp" + currency + ", vui lòng liên hệ " +
                       app_.client_config.firstHotline() + " để được hỗ trợ. Chân thành xin lỗi!!!"});
}

}  // namespace vemora::payment
