#pragma once

#include "platform/desktop/desktop_files.h"
#include "platform/desktop/desktop_fonts.h"
#include "platform/headless/headless_canvas.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/recorders.h"
#include "platform/platform.h"

namespace vemora {

/// All of a platform but its network, without a display or sound: real files, fonts and pictures.
struct HeadlessPlatform {
    HeadlessPlatform(Size pixels, Folders folders) : files(std::move(folders)), canvas(pixels) {}

    Platform with(Network& network, Http& http, Clock& clock) {
        return {window, canvas, fonts, audio, network, http, files, secrets, device, clock, log};
    }

    RecordingLog log;
    DesktopFiles files;
    HeadlessWindow window;
    HeadlessCanvas canvas;
    DesktopFonts fonts{files.dataFolder() / "fonts", log};
    RecordingAudio audio;
    MemorySecrets secrets;
    RecordingDevice device;
};

}  // namespace vemora
