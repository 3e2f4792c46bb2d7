/*
 * Passes messages to one spdlog logger, whose level, set once in the constructor, does the
 * filtering.
 */
#include "platform/desktop/services/console_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace vemora {

ConsoleLog::ConsoleLog(bool isLog)
    : logger_(std::make_shared<spdlog::logger>("vemora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>())) {
    logger_->set_pattern("%T.%e %^%l%$ %v");
    logger_->set_level(isLog ? spdlog::level::info : spdlog::level::err);
}

void ConsoleLog::log(std::string_view message) {
    // A lone string_view is not read as a format, so braces print as they stand.
    logger_->info(message);
}

void ConsoleLog::error(std::string_view message) {
    logger_->error(message);
}

}  // namespace vemora
