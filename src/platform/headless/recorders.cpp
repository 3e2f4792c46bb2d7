/*
 * Each service answers from memory and notes what it was asked. Sounds write into the
 * RecordingAudio that loaded them, so it must outlive them.
 */
#include "platform/headless/recorders.h"

#include <utility>

#include "platform/desktop/urls.h"

namespace vemora {

class RecordingAudio::RecordedSound final : public Sound {
public:
    RecordedSound(RecordingAudio& audio, std::string name) : audio_(audio), name_(std::move(name)) {}
    // Takes the entry out of the loops, which would otherwise keep a dangling key.
    ~RecordedSound() override { stop(); }

    void play(int loops) override {
        audio_.played.push_back(name_);
        // Keyed by the sound, so two sounds of one file count separately and a repeated play adds
        // nothing.
        if (loops < 0) audio_.loops_[this] = name_;
    }
    void stop() override { audio_.loops_.erase(this); }

private:
    RecordingAudio& audio_;
    std::string name_;
};

std::unique_ptr<Sound> RecordingAudio::load(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return nullptr;
    return std::make_unique<RecordedSound>(*this, file.filename());
}

// Ordered by the sounds' addresses, not by when they started.
std::vector<std::string> RecordingAudio::looping() const {
    std::vector<std::string> names;
    for (const auto& [sound, name] : loops_) names.push_back(name);
    return names;
}

std::optional<std::string> MemorySecrets::get(const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

bool RecordingDevice::openUrl(const std::string& url) {
    // A refused address leaves no record.
    if (!mayOpenUrl(url)) return false;
    openedUrls.push_back(url);
    return true;
}

std::vector<std::string> RecordingLog::takeErrors() {
    return std::exchange(errors, {});
}

}  // namespace vemora
