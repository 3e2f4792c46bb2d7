/*
 * Seats very rich players at full tables and measures where each balance is drawn and how large it
 * comes out. The accounts get their money before the players sit down, so the seats show the large
 * sums from the start. Each seat's balance is then looked up in the drawn tree and compared with
 * the other seats.
 */
#include <fmt/format.h>

#include "base/amounts.h"
#include "engine/text.h"
#include "kit/avatar.h"
#include "support/table/table_test.h"

namespace vemora {
namespace {

// One case: the lobby, how many players join besides the tested one, and the window.
struct Balances {
    const char* lobbyName;
    int others;
    Size window;
};

class LargeBalances : public TableTest, public testing::WithParamInterface<Balances> {
protected:
    LargeBalances() : TableTest(GetParam().window) {}

    /// The text that shows the seat's balance, found by what it may say.
    const Text* balanceOf(const table::Seat& seat) {
        // A seat may show the balance in either form, so both are tried. The same text can appear
        // at several seats, so it must also lie inside the one asked about. Null if neither form
        // is drawn there.
        for (const std::string& form : {formatValue(seat.chipValue()), format_number(seat.chipValue())}) {
            for (const Sight& sight : tree()) {
                const auto* text = dynamic_cast<const Text*>(sight.node);
                if (text && text->text() == form && text->isInside(seat)) return text;
            }
        }
        return nullptr;
    }
};

// Rich players at a full table: every balance reads at a size near its label's, stays on its own seat's side of
// every other avatar, crown and mark, and the player's own keeps clear of the top-up button.
TEST_P(LargeBalances, StayReadableAndKeepToTheirSeats) {
    const Balances& table = GetParam();
    server.makeAccount("alice").koin = 123'456'789'000;
    sitDown(table.lobbyName, {.bots = 0});
    for (int other = 0; other < table.others; ++other) {
        const std::string name = fmt::format("rich{}", other);
        server.makeAccount(name).koin = 987'654'321'000 - other;
        admit(name);
    }
    step(500);
    shot(shaped(fmt::format("tables/large_balances_{}", table.others + 1)));

    // Sizes on the stage are in its own units, and this turns them into window pixels: at half a
    // pixel per unit, text of size 22 just reaches the 11 asked for below. The local variable
    // hides the method table(), hence this->.
    const double pixelsPerUnit = GetParam().window.width / this->table().screen().W;
    const std::vector<table::Seat*> seated = this->table().seats.occupied();
    ASSERT_EQ(seated.size(), static_cast<std::size_t>(table.others + 1));
    for (const table::Seat* seat : seated) {
        SCOPED_TRACE(fmt::format("the seat at {}", seat->pos));
        const Text* balance = balanceOf(*seat);
        ASSERT_TRUE(balance) << describe();
        EXPECT_GE(balance->shownSize() * pixelsPerUnit, 11) << balance->text() << " can be read";
        const Box box = balance->stageBounds();
        for (const table::Seat* other : seated) {
            // A balance is measured against other players' avatars, not the one it belongs to.
            if (other == seat) continue;
            EXPECT_TRUE(box.intersection(other->avatarReach()).isEmpty())
                << balance->text() << " lies on the avatar at " << other->pos;
            for (const Node* mark : {&other->crown(), &other->notiMark()}) {
                EXPECT_TRUE(box.intersection(mark->stageBounds()).isEmpty())
                    << balance->text() << " lies on a mark of the seat at " << other->pos;
            }
        }
        if (seat->isMine()) {
            EXPECT_TRUE(box.intersection(findImage("btn_chip").value().box).isEmpty()) << "clear of the top-up button";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, LargeBalances,
                         testing::Values(Balances{"BACAY", 8, {800, 600}}, Balances{"BACAY", 8, {1600, 800}},
                                         Balances{"TLMN", 3, {800, 600}}, Balances{"TLMN", 3, {1200, 800}}),
                         [](const auto& info) {
                             // Lobby and window together name a case, as in BACAY_800x600, and
                             // keep the names distinct.
                             return fmt::format("{}_{}x{}", info.param.lobbyName, info.param.window.width,
                                                info.param.window.height);
                         });

}  // namespace
}  // namespace vemora
