#pragma once

#include <vector>

#include "app/screen.h"
#include "kit/kavo_loading.h"

namespace vemora {
class DialogPlate;
class ScrollView;
namespace net {
struct SystemMessageRecord;
}
}  // namespace vemora

namespace vemora::lobby {

/// The administrators' announcements, shown over the lobby right after the login: titles down the left side, and one
/// message at a time as a text or a page.
class AnnouncementOverlay final : public Screen {
public:
    using Screen::Screen;

    void create() override;
    void hide(Phase phase) override;

private:
    void addMessages(const std::vector<net::SystemMessageRecord>& messages);
    void showMessage(const net::SystemMessageRecord& message);
    void addShowAgainBox();

    Loading loading_{*this, app_};
    Weak<DialogPlate> plate_;
    Weak<Group> body_;  // All that an answer draws.
    Weak<ScrollView> reader_;
};

}  // namespace vemora::lobby
