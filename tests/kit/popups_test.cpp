/*
 * Opens popups, toasts, the wait overlay and the reward, then taps them and moves time on by
 * steps. Handlers made by note add their word to the fixture's calls, so one string shows which
 * ran, how often and in what order. A Weak reference turns false once its node is gone, which is
 * how a test tells closed from closing. Steps before a tap let the opening finish, and steps after
 * it let the closing finish.
 */
#include <fmt/format.h>

#include "engine/text.h"
#include "kit/dral_notify.h"
#include "kit/kavo_button.h"
#include "kit/kavo_loading.h"
#include "kit/kavo_popup.h"
#include "kit/kavo_reward.h"
#include "kit/kavo_textfield.h"
#include "kit_fixture.h"

namespace vemora {
namespace {

using Popups = KitTest;
// Near a corner and clear of the card, so that a tap here lands on the dim.
constexpr Vec2 onTheDim{20, 20};

TEST_F(Popups, EachWayOfClosingRunsItsOwnFunctionsOnce) {
    using enum kavo_popup::Type;
    // The taps of one case all go to the same popup, in order. Each handler's word ends in a
    // space, so one that ran twice would read as "callback callback ".
    struct Case {
        kavo_popup::Type type;
        bool hasOwnHandler;
        std::vector<std::string> taps;  // An empty one is the dim.
        std::string expected;
    };
    // On a message the first of button and dim decides: with its own handler, the button first
    // gives handle2, the dim first gives callback. The close sign adds reject even after the
    // button. On a confirm the dim does nothing, and a refusal tapped after the agreement replaces
    // it, leaving reject alone.
    const std::vector<Case> cases{
        {message, false, {"Đóng", "Đóng", ""}, "callback "},
        {message, true, {"Đóng", ""}, "handle2 "},
        {message, true, {"", "Đóng"}, "callback "},
        {message, false, {glyphs::close}, "callback reject "},
        {message, false, {"Đóng", glyphs::close}, "callback reject "},
        {confirm, false, {"", "Đồng ý"}, "callback "},
        {confirm, false, {"Từ chối"}, "reject "},
        {confirm, false, {"Đồng ý", "Từ chối"}, "reject "},
        {confirm, false, {glyphs::close}, "reject "},
    };
    for (const Case& test : cases) {
        // The trace is the index of the case, which works only because the loop takes each case by
        // reference; the address of a copy would lie outside the vector.
        SCOPED_TRACE(&test - cases.data());
        calls.clear();
        const Weak popup = showPopup(view, app,
                                     {.type = test.type,
                                      .callback = note("callback "),
                                      .callbackReject = note("reject "),
                                      .buttonHandle2 = test.hasOwnHandler ? note("handle2 ") : nullptr});
        driver.step(250);
        // No step comes between these taps, so the later ones reach a popup that is already
        // closing.
        for (const std::string& tap : test.taps) {
            tap.empty() ? driver.tap(onTheDim) : void(driver.tapText(tap));
        }
        driver.step(500);
        EXPECT_FALSE(popup);
        EXPECT_EQ(calls, test.expected);
    }
}

TEST_F(Popups, TheSecondButtonAndTheCardLeaveThePopupOpen) {
    // The button named by buttonType runs its handler without closing, and a tap on the card's
    // text is not a tap on the dim. The step of 500 is the time in which the closing popups of the
    // test above are gone.
    showPopup(view, app, {.text = "Tin", .buttonType = "Tải về", .buttonHandle = note("x")});
    driver.step(250);
    driver.tapText("Tải về");
    driver.tapText("Tin");
    driver.step(500);
    EXPECT_EQ(calls, "x");
    EXPECT_TRUE(driver.hasText("Tin"));
}

TEST_F(Popups, ClosingLeavesOtherAnimationsRunning) {
    showMessage(app, "Tin");
    const Weak toast = initNotification(app, "Xin chào");
    driver.step(250);
    driver.tapText("Đóng");
    // The toast has now lived 250 + 2500 = 2750 and must still stand; the next 250 bring it to
    // 3000, where it ends. Closing the popup neither cuts this short nor stretches it.
    driver.step(2500);
    EXPECT_TRUE(toast);
    driver.step(250);
    EXPECT_FALSE(toast);
}

TEST_F(Popups, AFloodOfToastsLeavesTheNewestEight) {
    auto& panel = view.add<Group>();
    for (int toast = 0; toast < 1000; ++toast) {
        initNotification(app, fmt::format("Tin {}", toast));
        initNotification(panel, app, fmt::format("Bảng {}", toast));
    }
    driver.step(50);
    // The limit of eight holds for each parent, so the app and the panel keep 16 together. Of the
    // numbers 0 to 999 the newest eight are 992 to 999.
    EXPECT_EQ(driver.findAll<dral_notify>().size(), 16U);
    EXPECT_TRUE(driver.hasText("Tin 992") && driver.hasText("Bảng 999") && !driver.hasText("Tin 991"));
    driver.step(3000);
    EXPECT_THAT(driver.findAll<dral_notify>(), testing::IsEmpty());
}

// Where a toast would lie on a button or an amount, it stands at the nearest place that leaves both clear, the next
// toast clear of it too; where the screen leaves no such place, it still lies on no other toast.
TEST_F(Popups, AToastStandsNearestItsPlaceWhereItHidesNoControlOrAmount) {
    const ScreenArea& screen = app.engine.screen();
    // Three quarters down the screen is where a toast stands when nothing is in the way. The
    // button is set 20 below that and the amount 40 above it, so that both stand in its way.
    const double usual = screen.H * 3 / 4;
    auto& button = view.add<kavo_button>(app, kavo_button::Options{.text = "Chơi", .at = {CX, usual + 20}});
    auto& amount = view.add<Text>({.text = "12.500K", .size = smallFontSize, .at = {CX + 200, usual - 40}});
    const auto boxOf = [](const dral_notify& toast) { return toast.child(0).stageBounds(); };
    const auto hides = [](const Box& toast, const Node& node) {
        return !toast.intersection(node.stageBounds()).isEmpty();
    };
    const dral_notify& first = initNotification(app, "Quá thời gian kết nối");
    const dral_notify& second = initNotification(app, "Vui lòng đăng nhập lại");
    for (const dral_notify* toast : {&first, &second}) {
        EXPECT_FALSE(hides(boxOf(*toast), button)) << (toast == &first ? "first" : "second");
        EXPECT_FALSE(hides(boxOf(*toast), amount)) << (toast == &first ? "first" : "second");
    }
    EXPECT_NEAR(boxOf(first).bottom, amount.stageBounds().top, 4) << "the nearest place above";
    EXPECT_TRUE(boxOf(first).intersection(boxOf(second)).isEmpty());

    button.remove();
    amount.remove();
    // A button as large as the screen leaves no place that hides no control, so only the rule
    // about other toasts is left. No step has passed since the first two were shown, so they still
    // stand and their references still hold.
    view.add<kavo_button>(app, kavo_button::Options{.size = {screen.W, screen.H}, .at = {CX, CY}});
    const dral_notify& crowded = initNotification(app, "Tin");
    for (const dral_notify* other : {&first, &second}) {
        EXPECT_TRUE(boxOf(crowded).intersection(boxOf(*other)).isEmpty())
            << "no room anywhere: still clear of the rest";
    }
}

TEST_F(Popups, APopupThatOutlivesItsOwnerCallsNothing) {
    auto& owner = view.add<Group>();
    const Weak popup = showMessage(owner, app, "Tin", note("x"));
    // The popup stays on the screen and can still be closed, but its callback belonged to the
    // owner and must not run after it.
    owner.remove();
    driver.step(250);
    driver.tapText("Đóng");
    driver.step(250);
    EXPECT_FALSE(popup);
    EXPECT_EQ(calls, "");
}

TEST_F(Popups, APopupTakesTheKeyboardFromTheFieldBeneath) {
    auto& field = view.add<kavo_textfield>(app, {.at = {CX, CY}});
    // This tap gives the field the keyboard; without it the typing below would miss the field
    // anyway and prove nothing.
    driver.tap({CX, CY});
    showMessage(app, "Tin");
    driver.step();
    driver.type("abc");
    EXPECT_EQ(field.text(), "");
}

TEST_F(Popups, AMessageOf200BytesGetsTheLargeCard) {
    // The length counts bytes and not letters: 199 still fits the small card and 200 takes the
    // large one. An accented Vietnamese letter takes two or three bytes, so such texts get there
    // sooner.
    showMessage(app, std::string(199, 'a'));
    showMessage(app, std::string(200, 'a'));
    driver.step(250);
    EXPECT_EQ(driver.findImage("layout_nho.png")->box.width(), 588);
    EXPECT_EQ(driver.findImage("layout_popup.png")->box.width(), 894);
}

TEST_F(Popups, TheWaitOverlayBlocksAtOnceShowsLaterAndGivesUp) {
    addButton(view, app, "OK", {CX, CY}, note("tap "));
    Loading loading(view, app);
    loading.show({.callback = note("replaced ")});
    // A second show replaces the callback of the first and adds no second overlay: one spinner is
    // counted, and "replaced " never appears.
    loading.show({.callback = note("timeout ")});
    // The overlay takes this tap although its spinner is not up yet. The spinner comes between
    // 2800 and 3100, and by 10100 the overlay has given up and run its callback.
    driver.tapText("OK");
    driver.step(2800);
    EXPECT_FALSE(driver.hasImage("spinner.png"));
    driver.step(300);
    EXPECT_EQ(driver.countImage("spinner.png"), 1);
    driver.step(7000);
    EXPECT_FALSE(loading.isShown());

    loading.show({.callback = note("hidden ")});
    // Hiding drops the callback, and hiding again does nothing. The step of 11'000 outlasts the
    // time to give up, so a callback left behind would show in calls.
    loading.hide();
    loading.hide();
    driver.tapText("OK");
    driver.step(11'000);
    EXPECT_EQ(calls, "timeout tap ");
}

TEST_F(Popups, ARewardShowsItsPositiveAmountsAndClosesOnAnyTap) {
    // Only koin is given, so the reward draws no row for gold. A tap on its own text closes it
    // too, without a further step.
    const Weak reward = view.add<kavo_reward>(app, {.text = "Quà", .koin = 5000});
    driver.step(250);
    EXPECT_TRUE(driver.hasText("5.000"));
    EXPECT_FALSE(driver.hasImage("_gold"));
    driver.tapText("Quà");
    EXPECT_FALSE(reward);
}

}  // namespace
}  // namespace vemora
