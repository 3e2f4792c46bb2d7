#pragma once

#include <array>
#include <map>
#include <string>

#include "base/money.h"
#include "engine/group.h"
#include "engine/picture.h"

// Widgets that no screen draws at present.
namespace vemora {

class App;
class Text;

/// A tile for a list of tables, with an icon for each player at it.
class play_table : public Group {
public:
    struct Settings {
        Money bet = 0;
        int numPlayer = 4;
        std::string pass;
    };
    struct Options {
        Vec2 at;
        Settings settings;
        int currentNum = 0;
    };

    play_table(App& app, Options options);

    const Settings& settings() const { return settings_; }
    int currentNum() const { return currentNum_; }

    void addPlayer();
    void removePlayer();
    void changeSettings(Settings settings);

private:
    void showPlayers();

    Settings settings_;
    int currentNum_;
    std::array<Node*, 4> players_;
    Node* playIcon_;
    Text* stake_;
};

/// An empty seat that invites a player.
Group& addInviteSeat(Group& parent, App& app, Vec2 at);

/// A sprite sheet that is cut into the parts "<base>0.png", "<base>1.png" and so on, each beside its descriptor.
class multipackManager {
public:
    multipackManager(App& app, const std::string& folder, const std::string& base);

    /// Empty for a name that no part holds.
    Picture find(const std::string& name) const;

private:
    std::map<std::string, Picture> frames_;
};

}  // namespace vemora
