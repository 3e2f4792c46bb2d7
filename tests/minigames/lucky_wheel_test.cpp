/*
 * Plays the wheel panel against the test server, with the next segments fixed before the hub is
 * tapped, and checks where both rings rest, what they pay and what is drawn over them. The
 * rotation of each ring's image is turned back into a segment number, so that the picture itself
 * is held against the server's roll. Whether a prize can be read is judged by pixels, from two
 * screenshots with and without the things laid over the wheel. The lengths of the steps decide
 * whether a check falls in mid-spin, at rest or after the win's effect.
 */
#include <numbers>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/transform.h"
#include "kit/count_up_text.h"
#include "minigames/panel_fixture.h"
#include "screens/shared/win_display.h"

namespace vemora {
namespace {

class LuckyWheel : public PanelTest {
protected:
    static constexpr double spinTime = 5950;

    // Both rolls have to be in place before the tap sends the request. Segments count from 1, up
    // to 12 on the outer ring and up to 8 on the inner one.
    void spinTo(int outer, int inner) {
        server.dealer.fixNextRoll("outerWheel", {outer});
        server.dealer.fixNextRoll("innerWheel", {inner});
        tapImage("spin_5r");
    }

    double angleOf(std::string_view image) const { return findImage(image).value().node->rotation; }
    /// The segment, from 1, whose middle is under the pointer.
    double segmentOf(std::string_view image, int segments) const {
        // A ring turned back by k segments has segment k + 1 on top, hence the minus sign. The
        // inner fmod may leave a negative rest, which adding 360 and the outer fmod bring into 0
        // to 360. A rotation of 2190 gives -30, then 330, and 330 * 12 / 360 + 1 = 12.
        return std::fmod(std::fmod(-angleOf(image), 360) + 360, 360) * segments / 360 + 1;
    }
    Color priceColor() const { return dynamic_cast<Visual&>(*findText("5.000").value().node).color; }

    /// The segments of both rings, from 1, of which something laid over the wheel hides the prize, by the pixels that
    /// show: the screen as it is against the same screen with only the wheel, its hub and its price drawn over the
    /// rings.
    std::string hiddenSegments() {
        const Bitmap picture = screenshot();
        const std::vector<Sight> sights = tree();
        const auto inner = std::ranges::find_if(sights, [](const Sight& sight) { return sight.isImage("spin_2r"); });
        if (inner == sights.end()) return "no wheel";
        std::vector<Node*> hidden;
        // The tree lists what is drawn later further on, so only nodes after the inner ring can
        // cover both rings. Groups are passed over because hiding one would hide all its children
        // too, and nodes already invisible are left out so that the restoring loop does not switch
        // them on.
        for (auto at = inner + 1; at != sights.end(); ++at) {
            const bool isWheel = at->isImage("spin_3") || at->isImage("spin_5r") || at->isText("5.000");
            if (isWheel || at->node->asGroup() || !at->node->isVisible) continue;
            at->node->isVisible = false;
            hidden.push_back(at->node);
        }
        const Bitmap bare = screenshot();
        // The nodes belong to the live screen, so they are shown again before anything else looks
        // at it.
        for (Node* node : hidden) node->isVisible = true;

        const Transform toPixels = app.engine.toPixels();
        const Vec2 centre = findImage("spin_0").value().box.centre();
        std::string found;
        // Where each ring writes its prizes, from the middle of the wheel, and how many segments it has.
        for (const auto& [ring, reach, count] : {std::tuple{"spin_1r", 240.0, 12}, {"spin_2r", 145.0, 8}}) {
            const double rotation = angleOf(ring);
            for (int segment = 1; segment <= count; ++segment) {
                // Angles run clockwise from the top, and y grows downwards, hence the sine for x
                // and the negative cosine for y. With the outer ring at rotation 0, segment 4 lies
                // at 90 degrees, so its label is 240 to the right of the centre.
                const double angle = (rotation + 360.0 / count * (segment - 1)) * std::numbers::pi / 180;
                const Vec2 label = centre + Vec2{std::sin(angle), -std::cos(angle)} * reach;
                const Box area = toPixels.apply(Box::around(label, {40, 40}));
                int changed = 0;
                int all = 0;
                for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); ++y) {
                    // The loop's own step counts the pixel in all, so one that falls outside the
                    // picture still counts towards the area, though never as changed.
                    for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x, ++all) {
                        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
                        const Rgba a = picture.at(x, y);
                        const Rgba b = bare.at(x, y);
                        // The channel that differs most decides, and a difference of up to 40
                        // passes as unchanged.
                        changed += std::max({std::abs(a.red - b.red), std::abs(a.green - b.green),
                                             std::abs(a.blue - b.blue)}) > 40;
                    }
                }
                // A prize counts as hidden once more than a quarter of its square has changed: of
                // 1600 pixels, 400 still pass and 401 do not.
                if (changed * 4 > all) found += fmt::format(" {} {},", ring, segment);
            }
        }
        return found;
    }
};

TEST_F(LuckyWheel, EverySpinTurnsOnAndRestsOnTheNamedSegments) {
    openPanel(MiniGame::luckySpin);
    shot("slot/wheel");
    EXPECT_EQ(hiddenSegments(), "") << "At rest, every prize of both rings shows";
    // The pair 12 and 8 comes twice, so the second spin starts on the very segments where it must
    // end. The rings still have to make their seven whole turns then, the outer one forwards and
    // the inner one backwards.
    for (const auto& [outer, inner] : {std::pair{12, 8}, {12, 8}, {6, 6}, {1, 1}}) {
        const double outerBefore = angleOf("spin_1r");
        const double innerBefore = angleOf("spin_2r");
        spinTo(outer, inner);
        step(spinTime);
        EXPECT_EQ(segmentOf("spin_1r", 12), outer);
        EXPECT_EQ(segmentOf("spin_2r", 8), inner);
        EXPECT_GE(angleOf("spin_1r") - outerBefore, 7 * 360);
        EXPECT_LE(angleOf("spin_2r") - innerBefore, -7 * 360);
        EXPECT_EQ(angleOf("spin_0"), -angleOf("spin_1r"));
        EXPECT_EQ(hasImage("layout_taisan"), outer != 6);
        EXPECT_EQ(hasImage("slot_efx_nohu"), outer == 1);
        EXPECT_EQ(app.player.gold, alice.gold);
        EXPECT_EQ(app.player.koin, alice.koin);
        // The jackpot's spin, the last one, skips the wait as well, so that its picture is still
        // up for the checks on drawing order below.
        if (outer != 1) {
            // The banner of the win, whichever segments rest lowest, hides no prize of either ring.
            EXPECT_EQ(hiddenSegments(), "") << "Beside the win of " << outer << " and " << inner;
            step(winEffectTime + 300);
            EXPECT_EQ(hiddenSegments(), "") << "After a win of " << outer << " and " << inner;
        }
    }
    // Gold comes to 500,000 - 20,000 + 60,000 + 250,150 = 790,150 and koin to 2,510,000. The price
    // is taken in gold alone.
    EXPECT_EQ(alice.gold, 500'000 - 4 * 5000 + 2 * 30'000 + 250'150);
    EXPECT_EQ(alice.koin, 2'000'000 + 2 * 5000 + 500'000);
    step(400);
    shot("slot/wheel_jackpot");
    const auto sights = tree();
    // The place in the tree stands for the drawing order. An item that is not there gets the
    // list's size, so a missing picture fails the comparison below.
    const auto drawnAt = [&sights](const auto& isIt) { return std::ranges::find_if(sights, isIt) - sights.begin(); };
    const Node& jackpot = *findAll<CountUpText>().at(0);
    EXPECT_LT(drawnAt([](const Sight& sight) { return sight.isImage("slot_efx_nohu"); }),
              drawnAt([&jackpot](const Sight& sight) { return sight.node->isInside(jackpot); }))
        << "The jackpot's amount is drawn over the picture";
    EXPECT_EQ(unmeantCovers(), "") << "The picture stands below the price, and the banner over its foot";

    step(2500);
    tapImage("spin_h");
    EXPECT_TRUE(waitForText("250.150"));
    shot("slot/wheel_history");
}

TEST_F(LuckyWheel, ASpinOutlastsASceneChangeAndRefreshesTheSeatAtATable) {
    openPanel(MiniGame::luckySpin);
    spinTo(3, 3);
    open(routes::ingame);
    tapImage("spin_h");
    tapImage("spin_5r");
    // The two are the request of the opening and that of the one spin, so neither tap has sent
    // anything.
    EXPECT_EQ(server.network.count(net::RequestCode::LUCKY_SPIN), 2) << "Neither works during a spin";
    step(spinTime - 200);
    // The count is that of the scene opened in mid-spin, since beneath() looks up the current
    // screen at each call.
    EXPECT_EQ(beneath().seatUpdates, 1);
    EXPECT_LT(findText("20.000").value().box.left, findText("10.000").value().box.left) << "Xu comes first";
    shot("slot/wheel_win");

    spinTo(6, 6);
    step(100);
    // Closing in mid-spin is put off: the wheel is still there shortly before the spin's end and
    // gone shortly after it.
    tapImage("spin_x");
    step(spinTime - 500);
    EXPECT_TRUE(hasImage("spin_0"));
    step(600);
    EXPECT_FALSE(hasImage("spin_0"));
    // Two prices of 5000 go out and the 10,000 won by the first spin comes in, which leaves the
    // balance where it began.
    EXPECT_EQ(app.player.gold, 500'000);
}

TEST_F(LuckyWheel, TheWinBannerMakesWayForAToast) {
    openPanel(MiniGame::luckySpin);
    spinTo(12, 8);
    step(spinTime);
    ASSERT_TRUE(hasImage("layout_taisan"));
    // Only the server's account is emptied. The client still believes it can pay, so the refusal
    // has to come from the server.
    alice.gold = 0;
    tapImage("spin_5r");
    step(300);
    EXPECT_TRUE(hasText("Ruvo không đủ để quay!!!"));
    EXPECT_FALSE(hasImage("layout_taisan"));
}

TEST_F(LuckyWheel, ThePriceIsOnlyAHintAndTheHubFiresWhereverItIsLetGo) {
    app.player.gold = alice.gold = 4999;
    openPanel(MiniGame::luckySpin);
    EXPECT_NE(priceColor(), colors::white);
    // The press starts on the hub and is let go far away from it, and the spin is still asked for,
    // though the balance is one short of the price.
    drag({600, 420}, {100, 100});
    EXPECT_TRUE(waitForText("Ruvo không đủ để quay!!!"));

    // The outer ring ends at 12, so a face of 13 names no segment. The panel reports an error and
    // leaves the ring at its first angle.
    server.network.force(wheel(START_MATCH),
                         Value::object({{"vi", Value::object({{"largFace", 13}, {"smallFace", 1}})}}));
    tapImage("spin_5r");
    EXPECT_TRUE(waitForText("Có lỗi xảy ra, vui lòng thử lại!!!"));
    EXPECT_EQ(angleOf("spin_1r"), 0);

    alice.gold = 5000;
    spinTo(7, 6);
    step(spinTime);
    EXPECT_EQ(priceColor(), colors::white);
}

}  // namespace
}  // namespace vemora
