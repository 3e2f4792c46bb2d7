#pragma once

#include "engine/group.h"
#include "net/social.h"

namespace vemora {
class App;
}

namespace vemora::social {

/// Ordinary messages always, rewards until they are claimed.
bool isListed(const net::MailMessage& message);

/// A message in the inbox. Its origin is its top-left corner.
class MailRow : public Group {
public:
    static constexpr double pitch = 130;

    MailRow(App& app, const net::MailMessage& message, double width);
};

}  // namespace vemora::social
