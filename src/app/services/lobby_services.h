#pragma once

namespace vemora {

class Node;

// What the lobby keeps above and between the scenes, as other areas see it: `app.state<Headlines>()`.
// Each does nothing until the lobby has provided its own.

/// The ticker under the top bar. A scene takes it down when it leaves or opens an overlay.
class Headlines {
public:
    virtual ~Headlines() = default;

    virtual void displayHeadMessage() {}
    virtual void removeHeadMessage() {}
    /// Whether `globalQueueNormal` holds a message.
    virtual bool hasMessages() const { return false; }

    /// For a scene that has just appeared: with messages queued, puts the ticker up after half a second.
    void displayAfterEntering(Node& scene);
};

class GlobalChat {
public:
    virtual ~GlobalChat() = default;

    /// Takes the panel off the display for good.
    virtual void remove() {}
};

/// The handlers `onUpdatedMoneyDone` and `onGeneralMessageNotificationDone` with their popups.
class ServerNotices {
public:
    virtual ~ServerNotices() = default;

    virtual void startListening() {}
    virtual void stopListening() {}
};

/// The floating `miniGameButton`. Without one on the display, none of these does anything.
class Launcher {
public:
    virtual ~Launcher() = default;

    /// Builds the button unless it exists, as the first lobby after a login does.
    virtual void initMiniGameButton() {}
    virtual void remove() {}
    virtual void setVisible(bool /*isVisible*/) {}
    virtual void restoreAlpha() {}
};

}  // namespace vemora
