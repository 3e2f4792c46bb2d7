#include <algorithm>

#include <fmt/format.h>

#include "kit/kavo_loading.h"
#include "kit/kavo_textfield.h"
#include "server/lobby/zones.h"
#include "system/tour.h"

namespace vemora::soak {
namespace {

enum class Move { transfer, exchange, card, slotSpin };

/// Each move, by the request that it makes, which the totals name.
struct MoveKind {
    Move move;
    const char* name;
    server::RequestKind kind;
};
const MoveKind moves[] = {
    {Move::transfer, "transfer", net::RequestCode::TRANSFER_GOLD},
    {Move::exchange, "exchange", net::RequestCode::GOLD_TO_KOIN},
    {Move::card, "card", net::RequestCode::CARD_TOPUP},
    {Move::slotSpin, "slot-spin", {net::RequestCode::UPDATE_PEERS, net::RoomAction::START_MATCH}}};

}  // namespace

// Each request that moves money goes out on the troubled line; once every outcome must be known, the balances on show
// are the server's, as after the mini-games. The totals count the moves that reached the server, and those checked.
void Tour::moveMoney() {
    for (const MoveKind& each : moves) {
        if (scene() == routes::login.name || HasFailure()) return;
        line_.trouble = Trouble::none;
        walkHome();
        const int cuts = line_.cuts, lateBalances = line_.lateBalances;
        const int received = server.network.count(each.kind), found = miniGameBalancesFound_;
        line_.trouble = trouble_;
        makeMove(static_cast<int>(each.move));
        // Its answer or its loss has been heard by the end of its wait, and a spin has gone on to its end. The lobby's
        // bar is checked once she is back: an overlay's own box is what she sees meanwhile.
        step(10'000);
        line_.trouble = Trouble::none;
        walkHome();
        line_.trouble = trouble_;
        checkMiniGameBalances(cuts, lateBalances);
        if (server.network.count(each.kind) == received) continue;
        ++moneyMoves_[fmt::format("money-moves-made/{}", each.name)];
        if (miniGameBalancesFound_ > found) ++moneyMoves_[fmt::format("money-moves-checked/{}", each.name)];
    }
}

server::Account& Tour::recipient() {
    if (server::Account* known = server.accounts.findByName("recipient")) return *known;
    return server.makeAccount("recipient");
}

void Tour::makeMove(int move) {
    // What she taps may wait behind an answer on the troubled line; a confirmation sends only once its popup has faded.
    const auto isFree = [this] { return findAll<kavo_loading>().empty(); };
    const auto press = [this, &isFree](std::string_view text) {
        if (waitFor(isFree, 10'000) && waitForText(text, 5000)) tapText(text);
        afterInput(300);
        step(1000);
    };
    const auto fill = [this, &isFree](std::size_t index, std::string_view text) {
        if (!waitFor(isFree, 10'000)) return;
        const auto fields = findAll<kavo_textfield>();
        if (fields.size() <= index) return;
        TextInput& field = fields[index]->input();
        field.setText("");
        tap(field.stageBounds().centre());
        type(text);
        key(Key::enter);
        afterInput(300);
    };
    if (static_cast<Move>(move) == Move::slotSpin) {
        const auto slot = std::ranges::find(server::zones(), server::Category::Slot, &server::Zone::category);
        sitDown(*slot);
        if (hasImage("slot_btn_spin_nor")) tapImage("slot_btn_spin_nor");
        return afterInput(300);
    }
    openOverlay(routes::topup_new);
    switch (static_cast<Move>(move)) {
        case Move::transfer:
            press("CHUYỂN RUVO");
            fill(0, std::to_string(recipient().id));
            fill(1, "20001");
            press("Chuyển Ruvo");
            return press("Đồng ý");
        case Move::exchange:
            press("ĐỔI XU");
            fill(0, "1000");
            press("Đổi Xu");
            return press("Đồng ý");
        case Move::card:
            fill(0, "DEMO50000");
            fill(1, std::to_string(100'000 + ++cards_));  // Six digits at least.
            return press("NẠP THẺ");
        case Move::slotSpin: return;
    }
}

}  // namespace vemora::soak
