/*
 * Describes the machine and hands addresses to the desktop's opener. The constructor gathers the
 * information once, from uname and an id kept in a file; openUrl() turns down some addresses and
 * starts xdg-open for the rest without waiting for it.
 */
#include "platform/desktop/services/desktop_device.h"

#include <fmt/format.h>
#include <spawn.h>
#include <strings.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "platform/desktop/services/scheme_handlers.h"
#include "platform/desktop/urls.h"
#include "platform/files.h"

namespace vemora {
namespace {

constexpr std::size_t deviceIdDigits = 32;
constexpr std::string_view hexDigits = "0123456789abcdef";

std::string persistentId(Files& files) {
    const auto file = files.documentsFolder() / "device_id";
    std::string id = files.read(file).value_or("");
    // A file that is missing, cut short or holds anything but 32 lower-case hex digits gives way
    // to a new id.
    if (id.size() == deviceIdDigits && id.find_first_not_of(hexDigits) == std::string::npos) return id;

    std::random_device entropy;
    id.resize(deviceIdDigits);
    for (char& digit : id) digit = hexDigits[entropy() % hexDigits.size()];
    files.write(file, id);
    return id;
}

}  // namespace

DesktopDevice::DesktopDevice(Files& files) {
    utsname system{};
    ::uname(&system);
    info_ = {system.sysname, system.release, fmt::format("Desktop {}", system.machine), persistentId(files)};
}

bool DesktopDevice::openUrl(const std::string& url) {
    if (!mayOpenUrl(url)) return false;
    // xdg-open starts whether or not anything takes the address, and few desktops can send a text message.
    if (::strncasecmp(url.c_str(), "sms:", 4) == 0 && !hasSchemeHandler("sms")) return false;
    std::string program = "xdg-open", address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // No shell takes part, so the address arrives as one argument whatever characters it holds.
    // Success means that xdg-open started, not that it opened anything.
    if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // The handler may live as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace vemora
