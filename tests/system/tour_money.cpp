#include <algorithm>

#include "kit/kavo_textfield.h"
#include "server/lobby/zones.h"
#include "system/tour.h"

namespace vemora::soak {
namespace {

enum class Move { transfer, exchange, card, slotSpin };
constexpr Move moves[] = {Move::transfer, Move::exchange, Move::card, Move::slotSpin};

}  // namespace

// Each request that moves money goes out on the troubled line; once every outcome must be known, the balances on show
// are the server's, as after the mini-games.
void Tour::moveMoney() {
    for (const Move move : moves) {
        if (scene() == routes::login.name || HasFailure()) return;
        line_.trouble = Trouble::none;
        walkHome();
        const int cuts = line_.cuts, lateBalances = line_.lateBalances;
        line_.trouble = trouble_;
        makeMove(static_cast<int>(move));
        // The machine's spin goes on to its end; its answer or its loss has been heard by then.
        if (isAtTable()) {
            step(10'000);
            line_.trouble = Trouble::none;
            walkHome();
            line_.trouble = trouble_;
        }
        checkMiniGameBalances(cuts, lateBalances);
    }
}

server::Account& Tour::recipient() {
    if (server::Account* known = server.accounts.findByName("recipient")) return *known;
    return server.makeAccount("recipient");
}

void Tour::makeMove(int move) {
    const auto press = [this](std::string_view text) {
        if (hasText(text)) tapText(text);
        afterInput(300);
    };
    const auto fill = [this](std::size_t index, std::string_view text) {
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
            fill(1, std::to_string(++cards_));
            return press("NẠP THẺ");
        case Move::slotSpin: return;
    }
}

}  // namespace vemora::soak
