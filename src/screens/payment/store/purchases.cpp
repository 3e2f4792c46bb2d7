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

namespace vemora::payment {
namespace {

/// How the names of the chip packages end, in the store and on the server alike.
constexpr std::array packageEndings{".xu_2000", ".xu_5000"};
/// The first wait for an answer: longer than a slow server takes, and short enough for a player who waits. Each
/// round waits twice as long as the one before, up to `longestWait`.
constexpr double firstWait = 20'000;
constexpr double longestWait = 240'000;
/// After these, a report waits for the store to hand its purchase back, at the next opening or start.
constexpr int mostSends = 5;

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
      answerListener_(
          app.client.addRequestListener(net::onIAPTopupDone, [this](auto result) { onIAPTopupDone(result); })) {}

void Purchases::openStore(Opener opener) {
    opener_ = opener;
    productIds_.clear();
    for (const char* ending : packageEndings) productIds_.push_back(productPrefix(app_) + ending);
    transactions_ = store_.init(storeName(), [this](const StoreTransaction& event) { onStoreTransaction(event); });
    resume();
}

std::string Purchases::storeName() const {
    return app_.isAndroid ? "google" : "apple";
}

void Purchases::onStoreTransaction(const StoreTransaction& transaction) {
    if (transaction.state == StoreTransaction::State::purchased) {
        // The store delivers an unfinished purchase again whenever it is opened; one whose answer is on its way has
        // been reported already.
        if (isAwaitingAnswer(transaction)) return;
        report(transaction);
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

void Purchases::resume() {
    if (waiting_.empty() || isTiming_) return;
    rounds_ = 0;
    sendFirst();
}

void Purchases::report(const StoreTransaction& purchase) {
    waiting_.push_back({purchase, reportOf(purchase)});
    if (waiting_.size() == 1) goOn();
}

void Purchases::goOn() {
    if (strays_ == 0) return sendFirst();
    // Until the strays come or are given up, an answer would be told from theirs by nothing.
    wait(firstWait);
}

// An answer does not name its purchase: only the first report that waits is on its way, so that whatever answer
// comes is its own.
void Purchases::sendFirst() {
    app_.client.iapTopup(waiting_.front().sent);
    ++sends_;
    ++rounds_;
    wait(std::min(firstWait * (1 << std::min(rounds_ - 1, 8)), longestWait));
}

void Purchases::wait(double millis) {
    isTiming_ = true;
    answerWait_ = app_.engine.timers().after(millis, [this] { onNoAnswer(); });
}

void Purchases::onNoAnswer() {
    isTiming_ = false;
    answerWait_ = {};
    if (sends_ == 0) {
        // The answers to the earlier sends of a settled report are lost, or too late to be told from the next one's.
        strays_ = 0;
        if (!waiting_.empty()) sendFirst();
    } else if (rounds_ < mostSends) {
        sendFirst();
    }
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

void Purchases::onIAPTopupDone(net::ResultCode result) {
    heard.emit();
    if (strays_ > 0) {
        // The answers to a settled report's earlier sends come before any to the report that followed it.
        if (--strays_ == 0 && !waiting_.empty()) {
            isTiming_ = false;
            sendFirst();
        }
        return;
    }
    // Otherwise a late answer to a report settled already: its purchase has had its word.
    if (sends_ > 0) settle(result);
}

void Purchases::settle(net::ResultCode result) {
    const Report settled = std::move(waiting_.front());
    waiting_.pop_front();
    strays_ = std::exchange(sends_, 0) - 1;
    rounds_ = 0;
    isTiming_ = false;
    answerWait_ = {};

    store_.finishTransaction(settled.purchase);
    if (result != net::ResultCode::SUCCESS) {
        apologise();
    } else if (app_.isAndroid && settled.purchase.productIdentifier) {
        store_.consumePurchase({*settled.purchase.productIdentifier});
    }

    if (!waiting_.empty()) goOn();
}

void Purchases::apologise() {
    const std::string currency = opener_ == Opener::topup ? goldName : " Chip";
    showPopup(app_.engine.stage(), app_,
              {.text = "Có lỗi xảy ra trong quá trình nạp" + currency + ", vui lòng liên hệ " +
                       app_.client_config.firstHotline() + " để được hỗ trợ. Chân thành xin lỗi!!!"});
}

}  // namespace vemora::payment
