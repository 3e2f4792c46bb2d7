/*
 * Declares audio output that remembers whether its mixer opened, which stopAll() and the
 * destructor check.
 */
#pragma once

#include "platform/audio.h"

namespace vemora {

class SdlAudio final : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    std::unique_ptr<Sound> load(const std::filesystem::path& file) override;
    void stopAll() override;

private:
    bool isOpen_ = false;
};

}  // namespace vemora
