#pragma once

namespace vemora {

class App;

/// Draws the backdrop and installs the handlers that stay for the life of the app: connection loss, the back key and
/// the system's exit. Shows no scene.
void installFrame(App& app);

/// The launch: installFrame, the geolocation request and, after a second, the splash.
void startUp(App& app);

}  // namespace vemora
