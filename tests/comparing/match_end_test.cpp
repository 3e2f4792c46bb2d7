#include <fmt/format.h>

#include <functional>
#include <ranges>

#include "comparing_test.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/text.h"
#include "kit/avatar.h"

namespace vemora {
namespace {

struct Shape {
    Size window;
    const char* suffix;
};

struct Game {
    const char* lobbyName;
    const char* picture;
    int bots;
    std::vector<std::string> hands;
};

/// How much nearer its own avatar than any other a badge must stand to read as the player's.
constexpr double plainlyNearer = 40;

const Shape shapes[]{{{1200, 900}, "_4x3"}, {{1200, 800}, ""}, {{1280, 900}, "_1280x900"}, {{1600, 800}, "_2x1"}};

// Every table full, and a deal in which every hand is shown at the end and its point has two digits where it can.
const Game games[]{
    {"BACAY",
     "ba_cay",
     8,
     {"10s Jh Qd", "Ks Kh Kd", "As 2h 4d", "7s 8h 9d", "2s 3h 5d", "4s 4h 2d", "6s 7h 8d", "9s 9h 9c", "Js Qs Ac"}},
    {"BACAY_GA",
     "ba_cay_ga",
     8,
     {"Ks Kh Kd", "10s Jh Qd", "As 2h 4d", "7s 8h 9d", "2s 3h 5d", "4s 4h 2d", "6s 7h 8d", "9s 9h 10c", "Js Qs Ac"}},
    {"LIENG",
     "lieng",
     8,
     {"Js Qh Qd", "As 2h 6d", "2s 3h 3d", "4s 5s 6s", "7s 7h 7d", "Ks 9h 10d", "Kh 8h 10c", "Ac Kc 8c", "Jh Kd 9c"}},
    {"MAUBINH", "mau_binh", 3, {}},
};

class MatchEnd : public ComparingTest, public testing::WithParamInterface<std::tuple<Game, Shape>> {
protected:
    const Game& game() const { return std::get<Game>(GetParam()); }

    /// Plays the player's part until the server ends the match.
    void playThrough() {
        const std::string lobby = game().lobbyName;
        if (lobby == "MAUBINH") {
            ASSERT_TRUE(waitForText("Xếp bài"));
            tapText("Xếp bài");
            step(panelTime);
            tapText("Xong");
        } else if (lobby == "LIENG") {
            while (!isWaiting()) {
                ASSERT_TRUE(waitFor([&] { return isWaiting() || hasText("Theo"); }, 30'000));
                if (!isWaiting()) tapText("Theo");
                step(1100);
            }
            return;
        } else {
            ASSERT_TRUE(waitForText("Lật bài"));
            step(400);
            tapText("Lật bài");
        }
        ASSERT_TRUE(waitFor([&] { return hasImage("efx_thang") || hasImage("efx_thua"); }, 120'000));
    }

    /// What shows of a node, in the screen's coordinates: its pictures and shapes one by one.
    static void leaves(const Node& node, std::vector<Box>& boxes) {
        if (!node.isVisible) return;
        if (const auto* group = dynamic_cast<const Group*>(&node)) {
            for (const Node* child : group->children()) leaves(*child, boxes);
        } else if (const Box box = node.stageBounds(); !box.isEmpty()) {
            boxes.push_back(box);
        }
    }

    /// The shown leaves below a node that `isPicked` chooses.
    static void pick(const Node& node, const std::function<bool(const Node&)>& isPicked, std::vector<Box>& boxes) {
        if (!node.isVisible || node.alpha == 0) return;
        if (const auto* group = dynamic_cast<const Group*>(&node)) {
            for (const Node* child : group->children()) pick(*child, isPicked, boxes);
        } else if (isPicked(node)) {
            boxes.push_back(node.stageBounds());
        }
    }

    /// A seat's signed amount and its banner.
    static bool isResult(const Node& node) {
        const auto* image = dynamic_cast<const Image*>(&node);
        return image && (image->picture().name().starts_with("char_") || image->picture().name().starts_with("efx_"));
    }
    static bool isLabel(const Node& node) {
        const auto* text = dynamic_cast<const Text*>(&node);
        return text && !text->text().empty();
    }
    static bool isFace(const Node& node) {
        const auto* avatar = dynamic_cast<const Avatar*>(node.parent());
        return avatar && &avatar->image() == &node;
    }

    static bool touch(const std::vector<Box>& one, const std::vector<Box>& other) {
        return std::ranges::any_of(one, [&](const Box& box) {
            return std::ranges::any_of(other, [&](const Box& next) { return !box.intersection(next).isEmpty(); });
        });
    }

    /// What each seat shows: the rows of one seat touch one another, the hands of two never do.
    std::vector<std::vector<Box>> shownHands() {
        std::vector<std::vector<Box>> hands;
        const auto gather = [&](const Node& node) {
            std::vector<Box> boxes;
            leaves(node, boxes);
            if (!boxes.empty()) hands.push_back(std::move(boxes));
        };
        for (const Node* node : table().hand.cardInTableGroup().children()) gather(*node);
        gather(table().hand.cardInHandGroup());
        for (bool isMerged = true; std::exchange(isMerged, false);) {
            for (std::size_t one = 0; one < hands.size() && !isMerged; ++one) {
                for (std::size_t other = one + 1; other < hands.size() && !isMerged; ++other) {
                    if (!touch(hands[one], hands[other])) continue;
                    hands[one].insert(hands[one].end(), hands[other].begin(), hands[other].end());
                    hands.erase(hands.begin() + static_cast<std::ptrdiff_t>(other));
                    isMerged = true;
                }
            }
        }
        return hands;
    }
};

// The busiest moment of a match's end: every hand, banner and amount is up, and the day's mission is done.
TEST_P(MatchEnd, EveryPlayersResultCanBeReadAtOnce) {
    const auto& [game, shape] = GetParam();
    restart(shape.window);
    sitDown(game.lobbyName, {.bots = game.bots});
    step(3100);
    startMatch(game.hands);
    playThrough();
    step(1500);
    notify(net::NotifyCode::LEVEL_UP);
    notify(net::NotifyCode::DAILY_MISSION_COMPLETE);
    step(300);
    EXPECT_TRUE(hasText("Hoàn thành nhiệm vụ ngày"));
    shot(fmt::format("tables/{}_end{}", game.picture, shape.suffix));

    const std::vector<table::Seat*> seated = table().seats.occupied();
    const std::vector<std::vector<Box>> hands = shownHands();
    EXPECT_EQ(hands.size(), seated.size()) << "Two hands run into each other";
    const ScreenArea& screen = table().screen();
    // The notice that drops in at the top, the badge of the new level, and each seat's banner and signed amount.
    const auto notice = findImage("bg_noti");
    const auto levelUp = findImage("level_up");
    ASSERT_TRUE(notice && levelUp);
    EXPECT_TRUE(notice->box.intersection(levelUp->box).isEmpty()) << "The notice lies on the badge";
    // The badge reads as the player's own only where what shows of it is plainly nearer her round avatar than any
    // other.
    EXPECT_THAT(seatsItMayReadAs(*levelUp->node, plainlyNearer), testing::IsEmpty()) << "The badge reads as theirs";
    for (const Box& part : std::views::join(hands)) {
        EXPECT_TRUE(part.intersection(notice->box).isEmpty()) << part.top;
        EXPECT_TRUE(part.intersection(levelUp->box).isEmpty()) << part.top;
        EXPECT_EQ(part.intersection(screen.box()), part);
        for (const table::Seat* seat : seated) {
            const Box result = Box::around(seat->centre, {224, seat->avatarBox().height()});
            EXPECT_TRUE(part.intersection(result).isEmpty()) << "At the seat at " << seat->pos;
        }
    }
    // Each seat's amount and banner keep off its own name and balance, the other seats and every shown hand.
    std::vector<Box> handParts;
    for (const std::vector<Box>& hand : hands) handParts.insert(handParts.end(), hand.begin(), hand.end());
    std::size_t withResults = 0;
    for (const table::Seat* seat : seated) {
        std::vector<Box> result;
        pick(*seat, isResult, result);
        withResults += !result.empty();
        std::vector<Box> others;
        pick(*seat, isLabel, others);
        for (const table::Seat* other : seated) {
            if (other == seat) continue;
            pick(
                *other, [](const Node& node) { return isResult(node) || isLabel(node) || isFace(node); }, others);
        }
        EXPECT_FALSE(touch(result, others)) << "At the seat at " << seat->pos;
        EXPECT_FALSE(touch(result, handParts)) << "At the seat at " << seat->pos;
    }
    EXPECT_GE(withResults + 1, seated.size()) << "A result is missing";
}

using TitleTest = ComparingTest;

// A result stays where it appears, and the title gives way to it at once; at rest nothing is looked at in every frame
// that is not looked at at any other table.
TEST_F(TitleTest, GivesWayToAResultAtOnceAndWatchesNothingAtRest) {
    TestClient other(world());
    other.loginAs("carol");
    joinTable(other, "TLMNDL");
    other.step(3000);
    const std::size_t usual = other.app.engine.enterFrame.listenerCount();
    for (const char* lobby : {"LIENG", "BACAY_GA"}) {
        TestClient client(world());
        client.loginAs(std::string("d") + lobby);
        joinTable(client, lobby);
        client.step(3000);
        EXPECT_EQ(client.app.engine.enterFrame.listenerCount(), usual) << lobby;
    }

    sitDown("BACAY", {.bots = 8});
    step(3000);
    EXPECT_EQ(app.engine.enterFrame.listenerCount(), usual);
    const std::string title = "BA CÂY - 1.000 Xu";
    ASSERT_TRUE(hasText(title));
    seat(1).setupChipChangeUI(-1'000'000);  // Above the player's cards, where the title stands.
    step(400);
    EXPECT_FALSE(hasText(title));
    step(1000);
    EXPECT_EQ(app.engine.enterFrame.listenerCount(), usual);
}

std::string nameOf(const testing::TestParamInfo<MatchEnd::ParamType>& info) {
    return fmt::format("{}{}", std::get<Game>(info.param).picture, std::get<Shape>(info.param).suffix);
}

INSTANTIATE_TEST_SUITE_P(Tables, MatchEnd, testing::Combine(testing::ValuesIn(games), testing::ValuesIn(shapes)),
                         nameOf);

}  // namespace
}  // namespace vemora
