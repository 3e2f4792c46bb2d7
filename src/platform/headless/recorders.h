#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/secrets.h"

// Services that touch nothing outside the process and remember what was asked of them.
namespace vemora {

class RecordingAudio final : public Audio {
public:
    /// File names without their folders, such as "click.mp3", oldest first.
    std::vector<std::string> played;
    /// Of the sounds that repeat without end and have not been stopped.
    std::vector<std::string> looping() const;

    std::unique_ptr<Sound> load(const std::filesystem::path& file) override;
    void stopAll() override { loops_.clear(); }

private:
    class RecordedSound;

    std::map<const Sound*, std::string> loops_;
};

class MemorySecrets final : public Secrets {
public:
    std::map<std::string, std::string> values;

    std::optional<std::string> get(const std::string& name) override;
    void set(const std::string& name, const std::string& value) override { values[name] = value; }
};

class RecordingDevice final : public Device {
public:
    DeviceInfo details{"Linux", "6.1", "headless", "0123456789abcdef0123456789abcdef"};
    std::vector<std::string> openedUrls;

    const DeviceInfo& info() const override { return details; }
    bool openUrl(const std::string& url) override;
};

class RecordingLog final : public Log {
public:
    std::vector<std::string> messages;
    std::vector<std::string> errors;

    /// The errors so far, which then count as dealt with.
    std::vector<std::string> takeErrors();

    void log(std::string_view message) override { messages.emplace_back(message); }
    void error(std::string_view message) override { errors.emplace_back(message); }
};

}  // namespace vemora
