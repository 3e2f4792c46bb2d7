#pragma once

#include "server/core/module.h"

namespace vemora::server {

/// The month's check-in calendar. A day's first login stamps it and mails the day's chips; milestones are claimed.
class CheckIn : public Module {
public:
    explicit CheckIn(Server& server);

    /// Marks a day of the present month as one with a login. False when it was marked already.
    bool stamp(Account& account, int day) const;

private:
    struct Milestone;

    /// The account's `login_stats` and `claimed` of the present month.
    Value stateOf(const Account& account) const;
    ResultCode verdictOn(const Account& account, const Milestone& milestone) const;

    void checkIn(Account& account);
    Answer claim(const Request& request);
    void addCalendar(const Request& request, Value& configuration);
    void addCount(const Request& request, Value& counts);
};

}  // namespace vemora::server
