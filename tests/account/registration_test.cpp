/*
 * Fills in the registration form as a player would and checks the popup, the request sent and the
 * account that the server ends up with. The tests go from checks made on the form, through
 * refusals and broken answers, to the login that follows a success and the password remembered
 * across restarts. Within a test the submissions build on each other, since the form keeps what
 * was typed and the server keeps what was registered.
 */
#include "account/account_fixture.h"

namespace vemora {
namespace {

using testing::HasSubstr;

class Registering : public AccountTest {
protected:
    void SetUp() override {
        launchToForm();
        tapImage("btn_register");
    }

    // Texts go into the fields from the first on, and fields without a text keep what they hold:
    // {"alice"} changes the name alone, and {} sends the form again as it is.
    std::string submit(const std::vector<std::string>& texts) {
        fill(texts);
        tapImage("btn_register");
        return readPopup();
    }
};

TEST_F(Registering, ChecksRunInOrderAndSendNothing) {
    const std::string shortPhone = "Số điện thoại phải từ 9 số trở lên";
    // Each submission also breaks a check that comes later, which fixes the order: empty fields,
    // then the phone, then the repeated password. Here the phone is short too, yet the empty
    // fields are reported.
    EXPECT_EQ(submit({"", "", "", "123"}), keyed("register.validate_length_textfield"));
    EXPECT_EQ(submit({"alice", "secret123", "other", "12345678"}), shortPhone);
    // Eleven characters, but only 8 digits.
    EXPECT_EQ(submit({"alice", "secret123", "secret123", "1234 - 5678"}), shortPhone) << "digits are counted";
    // Ten digits would be enough, but a plus sign inside the number is refused with the same
    // message.
    EXPECT_EQ(submit({"alice", "secret123", "secret123", "0912+345678"}), shortPhone);
    EXPECT_EQ(submit({"alice", "secret123", "Secret123", "0912345678"}), keyed("register.equal_pass_repass"));
    EXPECT_EQ(server.http.count("register"), 0);
    shot("account/register");
}

TEST_F(Registering, RefusalsAndALostNetworkLeadBackToTheForm) {
    server.makeAccount("taken");
    EXPECT_EQ(submit({"taken", "secret123", "secret123", ""}), keyed("loading_scene.register_user_exist"));
    EXPECT_EQ(app.player.password, "");
    EXPECT_THAT(lastWebForm(), HasSubstr("&mobile=nil&"));
    // The separators and the leading plus are dropped before sending, which leaves the 11 digits
    // expected below.
    EXPECT_EQ(submit({"alice", "abc", "abc", "+84 912-345.678"}), keyed("loading_scene.register_pass_length_wrong"));
    EXPECT_THAT(lastWebForm(), HasSubstr("&mobile=84912345678&"));
    EXPECT_EQ(submit({"alice1", "alice1", "alice1"}), keyed("loading_scene.register_user_equal_pass"));
    EXPECT_THAT(submit({"a b", "secret123", "secret123"}), HasSubstr("4 đến 25 kí tự"));

    server.http.isOnline = false;
    // Only the name is replaced; both passwords are still those of the submission before.
    EXPECT_THAT(submit({"alice"}), HasSubstr("Kết nối thất bại"));
    server.http.isOnline = true;
    EXPECT_THAT(submit({}), HasSubstr("alice. Bạn đã đăng ký tài khoản đầu tiên"));
    EXPECT_TRUE(waitForScene(routes::main_game.name));
}

TEST_F(Registering, ADamagedAnswerLeadsBackToTheFormAtOnce) {
    // A body cut short, bytes that are not UTF-8, an empty body, a status of the wrong type, and a
    // good body under a failing HTTP status.
    const HttpResponse damaged[] = {{200, R"({"status": 0, "da)"},
                                    {200, "\xff\xfe<html>"},
                                    {200, ""},
                                    {200, R"({"status": "many"})"},
                                    {500, R"({"status": 0})"}};
    for (const HttpResponse& answer : damaged) {
        server.http.replace("register", answer);
        EXPECT_THAT(submit({"alice", "secret123", "secret123"}), HasSubstr("Kết nối thất bại")) << answer.body;
        EXPECT_EQ(usableFields().size(), 4u) << describe();
    }
    EXPECT_EQ(server.accounts.findByName("alice"), nullptr);
}

TEST_F(Registering, ARefusedLoginOfTheNewAccountIsNotRepeated) {
    server.network.force(RequestCode::AUTH, ResultCode::USER_IS_LOCK);
    submit({"alice", "secret123", "secret123"});
    // submit() has read the popup of the registration; this second one comes from the login that
    // followed it.
    EXPECT_THAT(readPopup(), HasSubstr("đang bị khóa"));
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(server.network.count(RequestCode::AUTH), 1);
    EXPECT_EQ(app.player.password, "");

    // The refused login did not undo the registration, so the next account counts as the second on
    // this device.
    EXPECT_THAT(submit({"bobby"}), HasSubstr("tài khoản thứ 2 trên thiết bị này"));
}

TEST_F(Registering, TheAccountOutlastsAChangeOfPasswordAndARestart) {
    fill({"alice", "secret123", "secret123", "0912345678"});
    tapImage("btn_register");
    step(500);
    shot("account/registered");
    readPopup();
    ASSERT_TRUE(waitForScene(routes::main_game.name));
    // The leading zero typed into the form is not part of the stored number.
    EXPECT_EQ(server.accounts.findByName("alice")->mobile, "912345678");
    EXPECT_EQ(app.player.password, "") << "kept only for the login that follows";

    restart();
    launchToForm();
    EXPECT_THAT(fieldTexts(), testing::ElementsAre("alice", "secret123"));
    tapImage("btn_login");
    ASSERT_TRUE(waitForScene(routes::main_game.name));

    open(routes::usercp);
    tapText("ĐỔI MK");
    step(fadeTime);
    fill({"secret123", "brandnew9", "brandnew9"});
    tapText("Cập nhật");
    EXPECT_EQ(readPopup(), keyed("change_pass.successful"));
    EXPECT_EQ(overlay(), "");

    restart();
    launchToForm();
    // No login button is tapped here, so the password sent is the one the client stored when it
    // was changed.
    ASSERT_TRUE(waitForScene(routes::main_game.name)) << describe();
    EXPECT_EQ(server.network.last(RequestCode::AUTH)["password"], "brandnew9");
}

}  // namespace
}  // namespace vemora
