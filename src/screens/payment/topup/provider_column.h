#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/group.h"

namespace vemora {
class App;
class Image;
}  // namespace vemora

namespace vemora::payment {

struct CardProvider {
    const char* code;
    const char* caption;
    const char* image;  ///< What the names of its two tiles are made from.
};

inline constexpr std::array<CardProvider, 6> cardProviders{{
    {"VT", "Thẻ Viettel", "viettel"},
    {"MOBI", "Thẻ Mobiphone", "mobi"},
    {"VINA", "Thẻ Vinaphone", "vina"},
    {"VTC", "Thẻ Vcoin", "vcoin"},
    {"ZING", "Thẻ Zing", "zing"},
    {"VCARD", "Thẻ Vcard", "vcard"},
}};

/// The multiplier of the channel's promotion, or 1 while none is in force.
double cardMultiplier(App& app);
double smsMultiplier(App& app);

/// The tiles at the left of a page, of which the first starts selected.
class ProviderColumn : public Group {
public:
    /// Where the rest of the page may begin.
    static constexpr double right = 316;

    struct Options {
        std::vector<std::string> codes;
        double panelHeight = 0;
        double multiplier = 1;
        std::size_t taggedTiles = 0;  ///< How many tiles, from the top, show the multiplier.
        std::function<void(std::size_t index)> onSelect;
    };

    ProviderColumn(App& app, Options options);

private:
    void select(std::size_t selected);

    App& app_;
    Options options_;
    std::vector<Image*> tiles_;
};

}  // namespace vemora::payment
