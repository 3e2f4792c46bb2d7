#pragma once

#include "screens/table/table.h"
#include "server/rooms/rooms.h"
#include "server/scripted_player.h"
#include "support/card_text.h"
#include "support/client/screen_test.h"

namespace vemora {

/// Joins a room over the real connection, as the table chooser does, and opens the table. The client is logged in.
/// The mini-game launcher floats above the table, as after a lobby, where the build has one.
void joinTable(TestClient& client, const std::string& lobbyName, Money bet = 1000, ChipType currency = ChipType::koin);
/// The client's current scene, which must be a table.
table::Table& tableOf(TestClient& client);

/// The fixture of the games' tests. "alice" sits at server seat 0 and owns the room, unless `company` says otherwise.
///
///     TEST_F(Sam, EndsWithTheLastCard) {
///         sitDown("SAM", {.bots = 0});
///         auto& bob = admit("bobby");
///         startMatch({"3s 4s 5s", "9h 9d"});
///         select("3s 4s 5s");
///         tapText("Đánh bài");
///         bob.act(RoomAction::PASS_TURN);
///     }
class TableTest : public ScreenTest {
public:
    using Company = vemora::server::Host::Company;
    using ScreenTest::ScreenTest;

    /// Logs "alice" in, unless somebody is, and seats her with computer opponents.
    void sitDown(const std::string& lobbyName, Company company = {}, Money bet = 1000,
                 ChipType currency = ChipType::koin);
    /// An opponent whose moves the test makes, at the next free seat, and ready if the room allows it.
    vemora::server::ScriptedPlayer& admit(const std::string& name);

    /// The hands of the next deal in seat order, such as "3s 10h Ad". What is missing is filled up at random.
    void fixDeal(const std::vector<std::string>& hands, const std::string& stock = "");
    /// fixDeal and "Bắt đầu", then the time in which the cards land and the first turn is given.
    void startMatch(const std::vector<std::string>& hands = {}, const std::string& stock = "");
    /// Taps these cards of the hand where they show.
    void select(const std::string& cards);

    table::Table& table() { return tableOf(*this); }
    /// 1 is the player's own; the others follow round the table.
    table::Seat& seat(std::size_t index) { return *table().seats.listUser.at(index - 1); }
    /// The values of the cards in the hand, in fan order.
    Cards hand();
    /// The player as the server knows her.
    vemora::server::Account& account() { return *server.accounts.find(app.player.userId); }
    /// Sends the player any notification, and runs the frames in which it arrives.
    void notify(vemora::server::Code code, Value payload = Value::object());
    /// The folded launcher rests off the felt: the card table's cloth within its rim, or the frame of the dice felt. At
    /// Xóc đĩa in a window from about 7:5 to 8:5, the frame leaves it less room above than its height, and the row
    /// below holds the cancel button, her name and balance and the chip tray with no room between them: there it rests
    /// in the top bar, where only its lowest units lie on the frame below the bar's buttons.
    void expectLauncherOffTheFelt(std::string_view phase = "");
    /// The positions of the other seats whose round avatars, as they show, the pixels of `node` that show are not
    /// `margin` farther from than from the player's own: those it may read as belonging to.
    std::vector<int> seatsItMayReadAs(Node& node, double margin);

private:
    std::list<vemora::server::ScriptedPlayer> opponents_;
};

}  // namespace vemora
