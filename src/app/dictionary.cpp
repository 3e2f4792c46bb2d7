/*
 * Turns language files into maps of texts and looks keys up in the current language. parse makes a
 * map, add files it under a language, and getString and contains both go through find, which
 * treats an unknown language like an unknown key.
 */
#include "app/dictionary.h"

#include <fmt/format.h>

#include "platform/log.h"

namespace vemora {
namespace {

std::string_view trim(std::string_view text) {
    // The "\r" takes care of files with Windows line ends.
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string unescape(std::string_view written) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (written.size() >= 2 && written.starts_with('"') && written.ends_with('"')) {
        written = written.substr(1, written.size() - 2);
    }
    std::string text(written);
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, 1, '\n');
    return text;
}

}  // namespace

Dictionary::Texts Dictionary::parse(std::string_view file) {
    Texts texts;
    while (!file.empty()) {
        // The last line may lack a line break: for "a=1" the length is 3, and 3 characters are
        // removed, not 4.
        const auto length = std::min(file.find('\n'), file.size());
        const auto line = trim(file.substr(0, length));
        file.remove_prefix(std::min(length + 1, file.size()));

        const auto equals = line.find('=');
        if (line.starts_with('#') || equals == std::string_view::npos) continue;
        // Only the first "=" divides, so "a = b=c" gives "a" the text "b=c". A repeated key keeps
        // its last text.
        texts.insert_or_assign(std::string(trim(line.substr(0, equals))), unescape(trim(line.substr(equals + 1))));
    }
    return texts;
}

void Dictionary::add(std::string language, Texts texts) {
    languages_.insert_or_assign(std::move(language), std::move(texts));
}

std::string Dictionary::getString(std::string_view key) const {
    if (const auto* text = find(key)) return *text;
    log_.error(fmt::format("The language \"{}\" has no text \"{}\"", language_, key));
    return "Dictionary Error 404";
}

const std::string* Dictionary::find(std::string_view key) const {
    const auto language = languages_.find(language_);
    if (language == languages_.end()) return nullptr;
    const auto text = language->second.find(key);
    return text == language->second.end() ? nullptr : &text->second;
}

}  // namespace vemora
