#pragma once

namespace vemora {

namespace net {
struct VersionConfigureData;
}

class App;

/// Brings `client_config` and `underReview` into line with what the server says of this edition and version.
void applyVersionConfiguration(App& app, const net::VersionConfigureData& record);

}  // namespace vemora
