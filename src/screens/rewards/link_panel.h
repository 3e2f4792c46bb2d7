#pragma once

#include <functional>
#include <string>

#include "engine/group.h"

namespace vemora {
class App;
class kavo_textfield;
}  // namespace vemora

namespace vemora::rewards {

/// Asks for the name and the password that an account is to get. It checks neither: the server does.
class LinkPanel : public Group {
public:
    using OnSubmit = std::function<void(const std::string& username, const std::string& password)>;

    LinkPanel(App& app, OnSubmit onSubmit);

private:
    kavo_textfield& addField(Group& plate, const char* label, double y, bool isSecure);
    void decline();
    void close();

    App& app_;
};

}  // namespace vemora::rewards
