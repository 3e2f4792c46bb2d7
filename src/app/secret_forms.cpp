/*
 * Blots secrets and numbers out of a text. Each secret is expanded into the spellings it can take,
 * the spellings of all secrets are pooled and sorted by length, and each is then replaced in one
 * copy of the text. A number is searched for only as it is written, and replaced only where no
 * letter or digit touches it.
 */
#include "app/secret_forms.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "base/value.h"

namespace vemora {
namespace {

// The bound of 0x80 keeps the locale out of it: bytes beyond ASCII, such as those of UTF-8
// letters, are percent-encoded.
bool isUnreserved(unsigned char byte) {
    return (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

std::string percentEncoded(std::string_view text, bool isUpper, bool isForm) {
    std::string encoded;
    for (const unsigned char byte : text) {
        if (isUnreserved(byte)) {
            encoded += static_cast<char>(byte);
        } else if (isForm && byte == ' ') {
            encoded += '+';
        } else {
            encoded += isUpper ? fmt::format("%{:02X}", byte) : fmt::format("%{:02x}", byte);
        }
    }
    return encoded;
}

std::string withoutQuotes(std::string json) {
    return json.size() >= 2 ? json.substr(1, json.size() - 2) : json;
}

bool isPartOfValue(std::string_view text, std::size_t at) {
    return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at]));
}

void replaceAll(std::string& text, std::string_view part, std::string_view blot) {
    // The search goes on behind the blot, so a blot that contains the part is not replaced again.
    // The part must not be empty, as it would match without end.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + blot.size())) {
        text.replace(at, part.size(), blot);
    }
}

}  // namespace

std::vector<std::string> formsOf(std::string_view secret) {
    std::vector<std::string> forms{std::string(secret)};
    // Writers differ in the case of hex digits and in the space: "a b/" gives a+b%2F, a%20b%2F,
    // a+b%2f and a%20b%2f.
    for (const bool isUpper : {true, false}) {
        for (const bool isForm : {true, false}) forms.push_back(percentEncoded(secret, isUpper, isForm));
    }
    const Value asValue{std::string(secret)};
    forms.push_back(withoutQuotes(asValue.dump()));
    forms.push_back(withoutQuotes(asValue.dumpAscii()));
    std::erase(forms, "");
    // std::unique drops only neighbouring duplicates, so equal forms must first stand together.
    std::ranges::sort(forms);
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    return forms;
}

std::string withoutSecrets(std::string_view text, std::vector<std::string> secrets, std::string_view blot) {
    std::vector<std::string> forms;
    for (const std::string& secret : secrets) std::ranges::move(formsOf(secret), std::back_inserter(forms));
    // So that no part of a form that holds another is left.
    std::ranges::sort(forms, std::ranges::greater{}, &std::string::size);
    std::string clean(text);
    for (const std::string& form : forms) replaceAll(clean, form, blot);
    return clean;
}

std::string withoutNumber(std::string_view text, std::string_view number, std::string_view blot) {
    std::string clean(text);
    if (number.empty()) return clean;
    for (auto at = clean.find(number); at != std::string::npos; at = clean.find(number, at + 1)) {
        // With the number 12, "id 12" is blotted, while "312" and "12a" stay.
        if ((at > 0 && isPartOfValue(clean, at - 1)) || isPartOfValue(clean, at + number.size())) continue;
        clean.replace(at, number.size(), blot);
    }
    return clean;
}

}  // namespace vemora
