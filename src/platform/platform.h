#pragma once

namespace vemora {

class Audio;
class Canvas;
class Clock;
class Device;
class Files;
class Fonts;
class Http;
class Log;
class Network;
class Secrets;
class Window;

/// All that the client knows of the system that it runs on. Whoever makes it owns the parts, and a test swaps any.
struct Platform {
    Window& window;
    Canvas& canvas;
    Fonts& fonts;
    Audio& audio;
    Network& network;
    Http& http;
    Files& files;
    Secrets& secrets;
    Device& device;
    Clock& clock;
    Log& log;
};

}  // namespace vemora
