#pragma once

#include "rewards/menu_fixture.h"
#include "server/social/mail.h"

namespace vemora::social {

/// The inbox starts with the day's check-in reward of 15.000 chips. Named apart from the screen, `social::Inbox`.
class InboxTest : public MenuTest {
protected:
    static constexpr const char* checkInReward = "Quà báo danh - Ngày 15 tháng 1";
    static constexpr const char* greeting = "Người gửi: Vemora- ( Xin chào )";

    void post(const server::Letter& letter) { server.module<server::Mail>().put(account, letter); }
    void postGreeting() { post({.title = "Xin chào", .content = "Chúc mừng năm mới"}); }
};

}  // namespace vemora::social
