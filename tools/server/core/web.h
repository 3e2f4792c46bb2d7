#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "server/core/protocol.h"

namespace vemora::server {

/// An HTTP request, whichever transport brought it.
struct WebCall {
    /// `target` is the path with its query; `body` is a form, a JSON object or empty.
    static WebCall parse(std::string_view target, std::string_view body, std::string token);

    std::string text(std::string_view field) const { return textOf(fields, field); }

    std::string path;
    Value fields;       ///< Those of the query and of the body.
    std::string token;  ///< The "token" header.
};

struct WebReply {
    static WebReply json(const Value& value);
    static WebReply html(std::string page);
    /// A picture whose pixels `paint` gives, from their place as fractions of the width and the height.
    static WebReply png(int width, int height, const std::function<Color(double x, double y)>& paint);
    /// The envelope of the API's answers.
    static WebReply api(ResultCode status, Value data = {}, std::string_view message = "");
    static WebReply notFound();

    int status = 200;
    std::string contentType;
    std::string body;
};

/// Where an endpoint of the API lies on this server.
std::string apiPath(std::string_view endpoint);

}  // namespace vemora::server
