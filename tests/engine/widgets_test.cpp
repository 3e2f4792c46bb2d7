/*
 * Works the scroll view, text page, switches, slider, text input and web view as a user would,
 * through the driver's touches, keys and wheel, and checks both their state and what is drawn.
 * Text reaches a field in two ways: directly as events and keys, or through the headless window,
 * which plays an input method that holds a word in composition and may commit it late. The web
 * view tests replace the network by setting system.http.answer before the view is added. Steps
 * between actions let animations, late commits and page loads happen.
 */
#include <variant>

#include "base/utf8.h"
#include "engine/engine_fixture.h"
#include "engine/pictures.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/switch.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/web_view.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/image_codec.h"

namespace vemora {
namespace {

using testing::ElementsAre;
using Widgets = EngineTest;

TEST_F(Widgets, AScrollViewTakesADragFromItsButtonsAndStaysWithinItsEnds) {
    auto& view = stage.add<ScrollView>({.size = {200, 300}});
    for (int row = 0; row < 10; ++row) {
        square(view.content(), {100, 50 + 100 * row}).onTap([this, row] { events.push_back(std::to_string(row)); });
    }
    // The finger stays on the same button throughout, since the content moves along with it. Only
    // the view's taking the drag keeps that button from counting a tap.
    driver.drag({100, 280}, {100, 210});
    driver.step(500);
    EXPECT_NEAR(view.offset(), 70, 1);
    // With the offset at 70 this is 120 down the content, in row 1, which covers 100 to 200. The
    // next tap, at 350, lies below the view's 300 and must reach no row.
    driver.tap({100, 50});
    driver.tap({100, 350});
    EXPECT_THAT(events, ElementsAre("1"));

    driver.flick({100, 280}, {100, 20});
    driver.step(3000);
    // The finger itself adds 260 to the 70, which makes 330, so anything past 400 is the view
    // running on after release. The end is at 1000 - 300 = 700.
    EXPECT_GT(view.offset(), 400);
    EXPECT_LE(view.offset(), 700);
    // The drag moves back by 260 at most, which is not enough from beyond 400, so the wheel has to
    // do its part. A negative step goes towards the start.
    driver.wheel({100, 100}, {0, -50});
    driver.drag({100, 20}, {100, 280});
    driver.step(500);
    EXPECT_EQ(view.offset(), 0);

    addDim(stage, 0.5);
    // A positive step leads away from the start, so an offset still at 0 shows that the wheel did
    // not reach the view.
    driver.wheel({100, 100}, {0, 1});
    EXPECT_EQ(view.offset(), 0) << "covered by a dialog";
}

TEST_F(Widgets, AScrollViewFadesTowardsAnEdgeWithMoreBeyondItAndKeepsItsBarInView) {
    auto& view = stage.add<ScrollView>({.size = {200, 300}, .topLeft = {100, 100}});
    // The white covers 100 to 280 across the stage, which leaves the column at 297 to the bar
    // alone.
    view.content().add<Rect>({.size = {180, 900}, .at = {90, 450}, .color = colors::white});
    const auto brightness = [&](double y) { return driver.screenshot().at(150, static_cast<int>(y)).red; };
    const auto bar = [&](int y) { return driver.screenshot().at(297, y).red; };

    // The view spans 100 to 400 down the stage. At the start nothing lies above, so the upper edge
    // stays fully white.
    EXPECT_EQ(brightness(102), 255);
    EXPECT_EQ(brightness(250), 255);
    EXPECT_LT(brightness(396), 60) << "the cut edge, with more below";
    EXPECT_GT(bar(150), 0);

    view.scrollToEnd();
    driver.step(2000);
    EXPECT_LT(brightness(104), 60) << "the cut edge, with more above";
    EXPECT_EQ(brightness(398), 255);
    EXPECT_GT(bar(350), 0);
    EXPECT_EQ(bar(150), 0);
}

TEST_F(Widgets, ATextPageEndsOnAWholeLine) {
    const double line = engine.platform().fonts.lineHeight(Font::regular, 30);
    // These leave room for 3, 3.9 and 0.5 lines and must give pages of 3, 3 and 1: rounded down,
    // but never to nothing.
    for (const double height : {3 * line, 3.9 * line, 0.5 * line}) {
        auto& page =
            addTextPage(stage, Box::at({}, {300, height}), {.text = std::string(2000, 'a') + " b", .size = 30});
        const double lines = page.localBounds().height() / line;
        EXPECT_NEAR(lines, std::max(std::floor(height / line), 1.0), 1e-6) << height / line;
        page.remove();
    }
}

TEST_F(Widgets, RadioButtonsExcludeEachOtherAndTheSliderFollowsTheFinger) {
    const auto skin = engine.pictures().sheet("lib/widget/radio/radio_button.png");
    auto& left = stage.add<Switch>({.style = Switch::Style::radio, .skin = skin, .at = {100, 100}, .isOn = true});
    auto& right = stage.add<Switch>({.style = Switch::Style::radio, .skin = skin, .at = {200, 100}});
    auto& box = stage.add<Switch>({.skin = skin, .at = {300, 100}, .isOn = true});
    // The second tap on the right button must leave it on, as a radio button is not turned off by
    // its own tap. The plain switch goes off and takes no part in the exclusion.
    for (const double x : {200, 200, 300}) driver.tap({x, 100});
    EXPECT_THAT((std::array{left.isOn(), right.isOn(), box.isOn()}), ElementsAre(false, true, false));

    int value = -1;
    stage.add<Slider>({.skin = engine.pictures().sheet("lib/widget/slider_vertical/vertical_slider.png"),
                       .at = {CX, CY},
                       .onChange = [&](int now) { value = now; }});
    // Ending 90 to the side does not matter, only the height does: the middle of the track is 50.
    // The next drag runs past the upper end and stops at 100.
    driver.drag({CX, CY + 140}, {CX + 90, CY});
    EXPECT_EQ(value, 50);
    driver.drag({CX, CY}, {CX, 0});
    EXPECT_EQ(value, 100);
}

TEST_F(Widgets, TextInputEditsByLetterComposesAndReportsItsPhases) {
    std::vector<EditPhase> phases;
    auto& field =
        stage.add<TextInput>({.size = {300, 60}, .at = {CX, CY}, .hint = "Tên", .onEdit = [&](EditPhase phase) {
                                  phases.push_back(phase);
                              }});
    driver.tapText("Tên");
    // The flag marks a word still in composition: it is shown, but text() leaves it out and no
    // phase is reported. Only the commit that follows brings "editing".
    engine.handle(TextEvent{"Vieejt", true});
    EXPECT_TRUE(driver.hasText("Vieejt"));
    EXPECT_EQ(field.text(), "");
    engine.handle(TextEvent{"Việt"});
    driver.key(Key::enter);
    driver.tap({10, 10});
    EXPECT_THAT(phases, ElementsAre(EditPhase::began, EditPhase::editing, EditPhase::submitted, EditPhase::ended));

    field.beginEditing();
    // From "Việt" with the caret at its end, these keys select and cut "ệ", leaving "Vit", paste
    // it in front as "ệVit", then remove the "t".
    driver.key(Key::left);
    driver.key(Key::left, true);
    driver.key(Key::cut);
    driver.key(Key::home);
    driver.key(Key::paste);
    driver.key(Key::end);
    driver.key(Key::backspace);
    EXPECT_EQ(field.text(), "ệVi");

    // A hidden field must not take typing, even though it was being edited a moment ago.
    field.isVisible = false;
    driver.type("x");
    EXPECT_EQ(field.text(), "ệVi");
}

// The input method commits its word again when text input stops or moves, after the field has taken it.
TEST_F(Widgets, AWordInCompositionEndsOnceInTheFieldWhereItWasTyped) {
    // Counts for the account field only, so that one Return is seen to submit once.
    int submitted = 0;
    auto& account = stage.add<TextInput>({.size = {300, 60}, .at = {CX, 100}, .onEdit = [&](EditPhase phase) {
                                              submitted += phase == EditPhase::submitted;
                                          }});
    auto& password = stage.add<TextInput>({.size = {300, 60}, .at = {CX, 200}, .isSecure = true});
    HeadlessWindow& typing = system.window;

    driver.tap({CX, 200});
    typing.typeComposing("matkhau");
    // Moving to the other field while "matkhau" is still in composition has to leave the word in
    // the password, once, and bring nothing of it along.
    driver.tap({CX, 100});
    typing.typeComposing("Việt Nam");
    driver.tap({CX, 200});
    driver.step(100);
    EXPECT_EQ(account.text(), "Việt Nam");
    EXPECT_EQ(password.text(), "matkhau");
    // Seven dots for the seven letters of "matkhau": a word committed twice would show here as
    // well.
    EXPECT_THAT(driver.texts(), ElementsAre("Việt Nam", "•••••••"));

    // Tab and Return act at the first press, on the whole word.
    typing.typeComposing("123");
    typing.pressKey(Key::tab);
    driver.step(100);
    EXPECT_EQ(password.text(), "matkhau123");
    ASSERT_TRUE(account.isEditing());
    typing.typeComposing(" ơi");
    // The word must go in before the submission, and the key must not submit a second time when
    // the late commit arrives.
    typing.pressKey(Key::enter);
    driver.step(100);
    EXPECT_EQ(account.text(), "Việt Nam ơi");
    EXPECT_EQ(submitted, 1);

    // A tap within the field ends the word there too, and leaves the field the keyboard.
    account.setText("");
    typing.typeComposing("xin");
    driver.tap({CX, 100});
    driver.step(100);
    EXPECT_EQ(account.text(), "xin");
    EXPECT_TRUE(account.isEditing());
    EXPECT_EQ(typing.composition(), U"");

    // Once the field has left, nothing that the input method commits may reach it.
    typing.typeComposing("chao");
    // The tap outside ends the editing. "chao" still belongs to the account, where it joins "xin",
    // and must not be lost or land in the password.
    driver.tap({10, 10});
    driver.step(100);
    EXPECT_EQ(account.text(), "xinchao");
    EXPECT_EQ(password.text(), "matkhau123");
}

// The input method passes on a key that it does not take for the word, and commits the word after that key.
TEST_F(Widgets, AKeyPassedOnWhileAWordIsInCompositionActsOnceTheWordIsIn) {
    struct Press {
        Key key;
        bool shift = false;
    };
    using Step = std::variant<std::string, Press>;
    // A step is either text typed through the input method or a key pressed while that text may
    // still be in composition. In the first case "mot hai" goes in, Left puts the caret before the
    // "i", and "Z " lands there: "mot haZ i". Acting before the word was in, Left would have had
    // nothing to step over. On one line, Up, Down and Return leave the caret where it is. With
    // several lines, Return breaks the line, and Down from column 3 of "abx" stops at the end of
    // the shorter "cd".
    const struct {
        bool isMultiline;
        std::vector<Step> steps;
        std::string expected;
    } cases[] = {
        {false, {"mot hai", Press{Key::left}, "Z "}, "mot haZ i"},
        {false, {"abc chào", Press{Key::home}, "X "}, "X abc chào"},
        {false, {"ab", Press{Key::home}, "x", Press{Key::right}, "y "}, "xay b"},
        {false, {"ab", Press{Key::home}, "x", Press{Key::end}, "y "}, "xaby "},
        {false, {"ab cd", Press{Key::home}, "x", Press{Key::erase}}, "xb cd"},
        {false, {"một hai ba", Press{Key::home, true}, Press{Key::cut}, "X", Press{Key::paste}}, "Xmột hai ba"},
        {false,
         {"một hai", Press{Key::left, true}, Press{Key::copy}, Press{Key::end}, " ", Press{Key::paste}},
         "một hai i"},
        {false, {"ba", Press{Key::selectAll}, "X "}, "X "},
        {false, {"ab", Press{Key::erase}, "c "}, "abc "},
        {false, {"ab", Press{Key::up}, "x "}, "abx "},
        {false, {"ab", Press{Key::down}, "x "}, "abx "},
        {false, {"ab", Press{Key::enter}, "c "}, "abc "},
        {false, {"mo\u0302\u0323t", Press{Key::left}, "x "}, "mộx t"},
        {false, {"một", Press{Key::left, true}, Press{Key::left, true}, "x "}, "mx "},
        {true, {"ab", Press{Key::enter}, "cd", Press{Key::up}, "Y "}, "abY \ncd"},
        {true, {"ab", Press{Key::enter}, "cd", Press{Key::up}, "x", Press{Key::down}, "Z "}, "abx\ncdZ "},
    };
    HeadlessWindow& typing = system.window;
    for (const auto& [isMultiline, steps, expected] : cases) {
        auto& field = stage.add<TextInput>({.size = {600, 200}, .at = {CX, CY}, .isMultiline = isMultiline});
        // Old contents for the cases that cut or copy: had the key run before the word was in the
        // field, the paste would bring this back instead.
        typing.setClipboard("cũ");
        field.beginEditing();
        // Retells the steps taken so far, so that a failure names its case.
        std::string done;
        for (const Step& step : steps) {
            if (const auto* typed = std::get_if<std::string>(&step)) {
                typing.typeComposing(*typed);
                done += " \"" + *typed + "\"";
            } else {
                const auto [key, shift] = std::get<Press>(step);
                typing.pressKey(key, shift);
                done += " key " + std::to_string(static_cast<int>(key)) + (shift ? " with shift" : "");
            }
            // One frame for each step, so the next key arrives as soon as the engine has seen this
            // one, not after everything has settled.
            driver.step(Engine::frameTime);
        }
        typing.pressKey(Key::back);
        driver.step(100);
        EXPECT_EQ(field.text(), expected) << done;
        // The next case needs a field of its own, with no text, caret or focus carried over.
        field.remove();
        driver.step(Engine::frameTime);
    }
}

// As a screen change does: the screen with the field goes, or stays behind hidden, and the next one's field takes the
// keyboard.
TEST_F(Widgets, AWordInCompositionStaysBehindWhenTheScreenChanges) {
    HeadlessWindow& typing = system.window;
    auto& hidden = stage.add<Group>();
    auto& kept = hidden.add<TextInput>({.size = {300, 60}, .at = {CX, 100}, .isSecure = true});
    driver.tap({CX, 100});
    typing.typeComposing("matkhau");
    driver.step(Engine::frameTime);
    // Nothing tells the field to stop editing. It has to notice within a frame that its parent is
    // hidden, and keep the word it was given.
    hidden.isVisible = false;
    driver.step(Engine::frameTime);
    EXPECT_FALSE(kept.isEditing());
    auto& gone = stage.add<Group>();
    auto& second = gone.add<TextInput>({.size = {300, 60}, .at = {CX, 200}});
    second.beginEditing();
    typing.typeComposing("xin");
    driver.step(Engine::frameTime);
    // "xin" is still in composition here, so an empty text is right. Anything in it could only
    // have come from the field before.
    EXPECT_EQ(second.text(), "") << "the password's word never reaches it";
    // Takes the field away in the middle of its word. The reference `second` is not used after
    // this.
    gone.remove();

    auto& next = stage.add<TextInput>({.size = {300, 60}, .at = {CX, 300}});
    next.beginEditing();
    // Leaves time for a late commit of "xin" or "matkhau", either of which would wrongly turn up
    // in the field that now has the keyboard.
    driver.step(100);
    EXPECT_EQ(kept.text(), "matkhau");
    EXPECT_EQ(next.text(), "");
    // The new field must not be left deaf by what it was kept from: a word of its own goes in as
    // usual.
    typing.typeComposing("chao ");
    driver.step(100);
    EXPECT_EQ(next.text(), "chao ");
}

TEST_F(Widgets, ASecureFieldNeitherShowsNorCopiesAndANumberFieldTakesDigitsOnly) {
    auto& secret = stage.add<TextInput>({.size = {300, 60}, .at = {CX, 100}, .isSecure = true});
    auto& amount = stage.add<TextInput>({.size = {300, 60}, .at = {CX, 200}, .inputType = InputType::number});
    // Doubles as the check on copying. If the secret field had replaced it with "mật", the paste
    // into the number field would find no digits instead of 1, 5 and 3.
    system.window.setClipboard("-1.5e3\n");
    driver.tap({CX, 100});
    driver.type("mật");
    driver.key(Key::selectAll);
    driver.key(Key::copy);
    driver.key(Key::tab);
    driver.key(Key::paste);
    EXPECT_EQ(secret.text(), "mật");
    EXPECT_EQ(amount.text(), "153");
    EXPECT_THAT(driver.texts(), ElementsAre("•••", "153"));

    // A word in composition shows only what the field will take of it.
    amount.setText("");
    // The letters are dropped while the word is still being shown, not only on commit, so the user
    // sees the same ten digits that Return then puts in.
    system.window.typeComposing("0912abc345678");
    driver.step(Engine::frameTime);
    EXPECT_THAT(driver.texts(), ElementsAre("•••", "0912345678"));
    system.window.pressKey(Key::enter);
    driver.step(100);
    EXPECT_EQ(amount.text(), "0912345678");
}

// As some systems paste Vietnamese: letters followed by their marks.
TEST_F(Widgets, PastedTextIsComposedOnOneLineAndTheCaretStepsOverWholeLetters) {
    auto& name = stage.add<TextInput>({.size = {600, 60}, .at = {CX, 100}});
    auto& secret = stage.add<TextInput>({.size = {600, 60}, .at = {CX, 200}, .isSecure = true});
    // The two marks after the "e" must join it as "ệ", the run of four line break characters
    // becomes one space, and so does the tab.
    system.window.setClipboard("Vie\u0302\u0323t\r\n\r\nNam\tơi 🇻🇳");
    driver.tap({CX, 100});
    driver.key(Key::paste);
    EXPECT_EQ(name.text(), "Việt Nam ơi 🇻🇳");
    driver.key(Key::backspace);
    EXPECT_EQ(name.text(), "Việt Nam ơi ") << "a flag is one letter";
    // The text has 12 letters by now, counting spaces, so ten steps back from the end put the
    // caret after "Vi", and the erase key takes the whole "ệ".
    for (int i = 0; i < 10; ++i) driver.key(Key::left);
    driver.key(Key::erase);
    EXPECT_EQ(name.text(), "Vit Nam ơi ");

    // A mark that no letter of its own holds stays with its letter.
    name.setText("");
    // The first two marks combine with the "e" into one character, and the third has no such form
    // and stays separate. Caret and backspace still treat all of it as one letter.
    driver.type("e\u0302\u0301\u0300x");
    EXPECT_EQ(name.text(), "\u1EBF\u0300x") << "typed one by one, the marks join their letter";
    driver.key(Key::left);
    driver.key(Key::backspace);
    EXPECT_EQ(name.text(), "x");

    // Five characters as pasted, three letters once composed. Counting dots before composing would
    // show five.
    system.window.setClipboard("ma\u0302\u0323t");
    driver.tap({CX, 200});
    driver.key(Key::paste);
    EXPECT_EQ(secret.text(), "mật");
    EXPECT_TRUE(driver.hasText("•••"));
    EXPECT_FALSE(driver.hasText("•••••"));
}

// A flag is two characters and a letter may keep a mark beside its composed form: each still shows as one dot, and a
// tap between two dots puts the caret between their letters.
TEST_F(Widgets, APasswordShowsOneDotForEachLetter) {
    auto& secret = stage.add<TextInput>({.size = {600, 60}, .at = {CX, CY}, .isSecure = true});
    // Five letters: "m", "ậ", "t", the flag, and the "e" with its three marks.
    system.window.setClipboard("mật🇻🇳e\u0302\u0301\u0300");
    driver.tap({CX, CY});
    driver.key(Key::paste);
    ASSERT_EQ(secret.text(), "mật🇻🇳\u1EBF\u0300");
    const auto dots = driver.findText("•••••");
    ASSERT_TRUE(dots) << testing::PrintToString(driver.texts());

    const Box shown = dots->shown;
    // Four fifths along is the gap after the fourth dot. Four letters in is five characters in,
    // because the flag counts as two, so a caret placed by characters would split the flag.
    for (const auto& [between, expected] : {std::pair(4, "mật🇻🇳x\u1EBF\u0300"), std::pair(3, "mậtx🇻🇳\u1EBF\u0300")}) {
        // Restores the five dots that `shown` was measured on, as the typed "x" adds a sixth.
        secret.setText("mật🇻🇳\u1EBF\u0300");
        driver.tap({shown.left + shown.width() * between / 5, CY});
        driver.type("x");
        EXPECT_EQ(secret.text(), expected) << "after dot " << between;
    }
    EXPECT_TRUE(driver.hasText("••••••"));
}

TEST_F(Widgets, AFullFieldTakesNoMoreAndShowsIt) {
    auto& chat = stage.add<TextInput>({.size = {600, 60}, .at = {CX, CY}});
    // The child whose alpha dips when the field turns text away.
    const Node& shown = chat.child(0);
    std::string message;
    // 298 characters, more than the field holds. Since "ệ" takes three bytes, the 256 that stay
    // are 220 letters and 36 spaces, or 696 bytes: the limit counts characters, not bytes, and a
    // paste too long is cut rather than refused.
    for (int i = 0; i < 298; ++i) message += i % 7 == 6 ? " " : "ệ";
    system.window.setClipboard(message);
    driver.tap({CX, CY});
    driver.key(Key::paste);
    EXPECT_EQ(utf8::decode(chat.text()).size(), 256U);
    EXPECT_LT(shown.alpha, 0.5) << "it flashes";
    driver.step(500);
    EXPECT_EQ(shown.alpha, 1);
    // With the field already full, a single letter changes nothing and still sets off the flash.
    driver.type("x");
    EXPECT_EQ(utf8::decode(chat.text()).size(), 256U);
    EXPECT_LT(shown.alpha, 0.5);
}

TEST_F(Widgets, AWebViewFollowsLinksButNeverLeavesTheWeb) {
    // The first page tries several things at once: a stylesheet named relative to the page, which
    // imports itself and must still come to an end, a rule that hides a paragraph, and a picture
    // and a link that point to a local file.
    const std::map<std::string, std::string> site{
        {"http://127.0.0.1/a/",
         R"(<link rel="stylesheet" href="s.css"><img src="file:///etc/passwd"><script>code</script>
                                   <p class="x">hidden</p><p><a href="file:///etc/passwd">local</a> <a href="/b">next</a>)"},
        {"http://127.0.0.1/a/s.css", "@import url(s.css); .x { display: none }"},
        {"http://127.0.0.1/b", "<h1>Luật</h1>"},
    };
    // at() throws for an address that is not in the map, so a request for the local file could not
    // pass unnoticed.
    system.http.answer = [&](const HttpRequest& request) { return HttpResponse{200, site.at(request.url)}; };
    stage.add<WebView>({.size = {600, 400}, .at = {CX, CY}, .url = "http://127.0.0.1/a/"});
    driver.step(100);
    EXPECT_THAT(driver.texts(), ElementsAre("local", "next"));
    // Must lead nowhere: the next line still finds "next" on the same page.
    driver.tapText("local");
    driver.tapText("next");
    EXPECT_TRUE(driver.waitForText("Luật"));
}

/// `start`, then `part` this many times, then `end`.
std::string repeated(std::string_view start, std::string_view part, int times, std::string_view end = "") {
    std::string page(start);
    for (int i = 0; i < times; ++i) page += part;
    return page.append(end);
}

TEST_F(Widgets, AWebViewShowsTablesWithinTables) {
    system.http.answer = [](const HttpRequest&) {
        // Eight levels, left unclosed, are few enough to lay out. The next tests but one use 30,
        // which must be refused.
        return HttpResponse{200, repeated("", "<table><tr><td>", 8, "Luật")};
    };
    stage.add<WebView>(
        {.size = {600, 400}, .at = {CX, CY}, .url = "http://127.0.0.1/", .onError = [&](const std::string& message) {
             events.push_back(message);
         }});
    driver.step(100);
    EXPECT_THAT(driver.texts(), ElementsAre("Luật"));
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(Widgets, AWebViewShowsPicturesOnlyUpToAFewScreensFull) {
    const TemporaryFolder folder;
    // Over four million pixels, against 240,000 in the view.
    const Bitmap large{2048, 2048, std::vector<Rgba>(2048 * 2048, Rgba{200, 40, 60, 255})};
    ASSERT_TRUE(savePng(large, folder.path() / "large.png"));
    const std::string png = readFile(folder.path() / "large.png").value();
    std::string page;
    // Shown at 40 by 40, all five would easily fit, so it is the pictures' own size that counts.
    // Each has its own address and is therefore a separate picture to the page.
    for (int i = 0; i < 5; ++i) page += "<img width=40 height=40 src=\"" + std::to_string(i) + ".png\">";
    system.http.answer = [&](const HttpRequest& request) {
        return HttpResponse{200, request.url.ends_with(".png") ? png : page};
    };
    stage.add<WebView>({.size = {600, 400}, .at = {CX, CY}, .url = "http://127.0.0.1/"});
    driver.step(100);
    EXPECT_EQ(driver.images().size(), 3u);
}

TEST_F(Widgets, AWebViewReportsWhatItCannotShow) {
    // 5000 rules on 5000 elements make 25 million trials, though no element has the class "a" and
    // nothing would turn red.
    const std::string rules = repeated("", ".a b { color: red }", 5000);
    const std::string elements = repeated("", "<b>x</b>", 5000);
    const std::map<std::string, HttpResponse> site{
        {"http://127.0.0.1/deep", {200, repeated("", "<div>", 50'000)}},
        // Each table within a table doubles the time that the layout takes.
        {"http://127.0.0.1/tables", {200, repeated("", "<table><tr><td>", 30)}},
        {"http://127.0.0.1/styled", {200, repeated("<style>div { display: table }</style>", "<div>", 30)}},
        {"http://127.0.0.1/drawing", {200, repeated("<svg>", "<td>", 50'000)}},
        // Each rule is tried on each element.
        {"http://127.0.0.1/busy", {200, "<style>" + rules + "</style>" + elements}},
        {"http://127.0.0.1/linked", {200, R"(<link rel="stylesheet" href="/busy.css">)" + elements}},
        {"http://127.0.0.1/columns", {200, "<table><tr><td colspan=100000000>x"}},
        {"http://127.0.0.1/floats", {200, repeated("", R"(<b style="float: left">x</b>)", 5000)}},
        {"http://127.0.0.1/selector",
         {200, repeated("<style>", ":not(", 1000, "a") + repeated("", ")", 1000, "{ color: red }</style><a>x</a>")}},
        {"http://127.0.0.1/gone", {404}},
        {"http://127.0.0.1/down", {}},
        {"file:///etc/passwd", {200, "root"}}};
    // A stylesheet gets the rules whatever its address, so the "linked" page costs as much as
    // "busy", which has them inline. The local file would be answered with 200 if it were asked
    // for, so its error has to come from the address itself.
    system.http.answer = [&](const HttpRequest& request) {
        return request.url.ends_with(".css") ? HttpResponse{200, rules} : site.at(request.url);
    };
    for (const auto& [url, response] : site) {
        stage.add<WebView>({.size = {600, 400}, .url = url, .onError = [&](const std::string& message) {
                                events.push_back(message);
                            }});
    }
    driver.step(100);
    // One message for each page in total. A page that reported twice, or kept silent, would upset
    // the count.
    EXPECT_EQ(events.size(), site.size());
}

TEST_F(Widgets, AWebPageLongerThanItsViewEndsOnAWholeLine) {
    system.http.answer = [](const HttpRequest&) {
        return HttpResponse{200, repeated("<h1>Lưu ý</h1>", "<p>Xu và Ruvo ở đây chỉ là tiền chơi.</p>", 12)};
    };
    for (const double height : {130.0, 215.0, 260.0}) {  // Each ends inside a line of the page.
        auto& view = stage.add<WebView>({.size = {600, height}, .at = {CX, CY}, .url = "http://127.0.0.1/"});
        driver.step(100);
        // The reference cast throws if the view's first child is not the scroll view.
        const ScrollView& scroller = dynamic_cast<const ScrollView&>(view.child(0));
        const Box window = *scroller.clip;  // The content stands at its start.
        EXPECT_LE(window.height(), height);
        // The view may shrink to end on a line, but by less than two lines of the 64 font, so an
        // almost empty window does not pass.
        EXPECT_GT(window.height(), height - 2 * engine.platform().fonts.lineHeight(Font::medium, 64));
        for (const Node* text : scroller.content().children()) {
            if (!dynamic_cast<const Text*>(text)) continue;
            const Box line = text->bounds();
            // A line either ends above the window's lower edge or begins below it, give or take
            // half a unit. One that straddles the edge would be cut in two.
            EXPECT_TRUE(line.bottom <= window.bottom + 0.5 || line.top >= window.bottom - 0.5) << height;
        }
        view.remove();
    }
}

}  // namespace
}  // namespace vemora
