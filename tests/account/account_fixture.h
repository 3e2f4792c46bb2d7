#pragma once

#include "app/remember_info.h"
#include "app/screen.h"
#include "engine/scenes.h"
#include "kit/kavo_popup.h"
#include "kit/kavo_textfield.h"
#include "support/client/screen_test.h"

namespace vemora {

using net::RequestCode;
using net::ResultCode;

/// Takes the place of a neighbouring scene and counts what it is told.
struct StandInScene : Screen {
    using Screen::Screen;
    void create() override {}
    void overlayEnded() override { ++overlaysEnded; }

    int overlaysEnded = 0;
};

class AccountTest : public ScreenTest {
protected:
    static constexpr double fadeTime = 250;

    /// Through the splash to the login form. The lobby is left out, with all that it would open by itself.
    void launchToForm() {
        app.scenes.add<StandInScene>(routes::main_game, app);
        launch();
        ASSERT_TRUE(waitForImage("btn_login")) << describe();
        step(300);
    }

    StandInScene& openStandIn(Route<> route) {
        app.scenes.add<StandInScene>(route, app);
        open(route);
        return static_cast<StandInScene&>(*app.scenes.current());
    }

    std::vector<kavo_textfield*> usableFields() const {
        auto fields = findAll<kavo_textfield>();
        std::erase_if(fields,
                      [](const kavo_textfield* field) { return !field->input().isShown() || field->isCovered(); });
        return fields;
    }

    /// Replaces the texts of the fields on show, from the top.
    void fill(const std::vector<std::string>& texts) {
        const auto inputs = usableFields();
        ASSERT_GE(inputs.size(), texts.size()) << describe();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            tapNode(*inputs[i]);
            key(Key::selectAll);
            key(Key::backspace);
            type(texts[i]);
        }
    }

    std::vector<std::string> fieldTexts() const {
        std::vector<std::string> texts;
        for (const kavo_textfield* input : usableFields()) texts.push_back(input->text());
        return texts;
    }

    void logIn(const std::string& name, const std::string& password) {
        fill({name, password});
        tapImage("btn_login");
    }

    /// Waits for a popup, closes it, and gives its text.
    std::string readPopup() {
        if (!waitFor([this] { return !findAll<kavo_popup>().empty(); })) return "no popup: " + describe();
        const std::string text = findAll<kavo_popup>().back()->text();
        step(100);
        tapText("Đóng");
        step(2 * fadeTime);
        return text;
    }

    std::string keyed(std::string_view key) const { return app.dictionary.getString(key); }
    std::string lastWebForm() const { return server.http.log.back().body; }
};

}  // namespace vemora
