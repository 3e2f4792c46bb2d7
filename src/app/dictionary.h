#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vemora {

class Log;

/// The keyed texts of every language, from data/language/.
class Dictionary {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    explicit Dictionary(Log& log) : log_(log) {}

    /// A language file has one "key = text" a line, with "\n" for a line break and double quotes around a text that
    /// begins or ends with a blank. Lines that begin with "#" are comments.
    static Texts parse(std::string_view file);

    void add(std::string language, Texts texts);
    void setLanguage(std::string language) { language_ = std::move(language); }

    /// A missing key is logged as an error and gives "Dictionary Error 404".
    std::string getString(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

private:
    const std::string* find(std::string_view key) const;

    Log& log_;
    std::map<std::string, Texts> languages_;
    std::string language_;
};

}  // namespace vemora
