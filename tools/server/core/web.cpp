/*
 * Splits HTTP targets and bodies into a path and fields, and builds the replies. Query and form go
 * through the same parser, which cuts at the separators first and unescapes afterwards, so that an
 * escaped '&' or '=' stays part of its text.
 */
#include "server/core/web.h"

#include <algorithm>
#include <charconv>

#include "base/utf8.h"

namespace vemora::server {
namespace {

/// Cuts the text before `separator` off `text` and returns it.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the minimum keeps the cut from passing
    // its end.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // "%41" becomes "A", while an incomplete or malformed escape such as "%4" or "%zz" stays
        // as it is.
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    // Repairs only the finished text, since one character may span several escapes, as in
    // "%C3%A9".
    return utf8::repair(plain);
}

Value parseForm(std::string_view form) {
    Value fields = Value::object();
    while (!form.empty()) {
        std::string_view pair = takeUntil(form, '&');
        // "a=1&b" gives `a` the text "1" and `b` an empty one.
        const std::string name = unescape(takeUntil(pair, '='));
        fields.set(name, unescape(pair));
    }
    return fields;
}

}  // namespace

WebCall WebCall::parse(std::string_view target, std::string_view body, std::string token) {
    const std::string_view path = takeUntil(target, '?');
    const Value sent = body.starts_with('{') ? Value(Value::parse(body)) : parseForm(body);
    // `target` now holds only the query. The body wins: "?id=1" with the body "id=2" gives 2.
    return {std::string(path), merged(parseForm(target), sent), std::move(token)};
}

WebReply WebReply::json(const Value& value) {
    return {.contentType = "application/json", .body = value.dump()};
}

WebReply WebReply::html(std::string page) {
    return {.contentType = "text/html; charset=utf-8", .body = std::move(page)};
}

WebReply WebReply::api(ResultCode status, Value data, std::string_view message) {
    // The result code travels in the body; the HTTP status stays 200 even for a failure.
    return json(Value::object({{"status", status}, {"message", message}, {"data", std::move(data)}}));
}

WebReply WebReply::notFound() {
    return {.status = 404, .contentType = "text/plain", .body = "Not found"};
}

std::string apiPath(std::string_view endpoint) {
    return "/api/" + std::string(endpoint);
}

}  // namespace vemora::server
