#pragma once

#include <memory>

#include "platform/secrets.h"

namespace vemora {

/// The Secret Service. It may be absent, slow or waiting for the user to unlock it, so a thread of its own talks to it
/// and the values are served from memory. Only the first get() and the destructor ever wait, and briefly.
class Keyring final : public Secrets {
public:
    /// Each profile has values of its own.
    explicit Keyring(std::string profile);
    ~Keyring() override;

    std::optional<std::string> get(const std::string& name) override;
    /// An empty value erases.
    void set(const std::string& name, const std::string& value) override;

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;  // With the thread, which a stuck service can keep alive beyond this object.
    bool hasWaited_ = false;
};

}  // namespace vemora
