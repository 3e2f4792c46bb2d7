#include "curl_options.h"

#include <dlfcn.h>

#include <cstdarg>

namespace vemora {

CurlOptions& CurlOptions::shared() {
    static CurlOptions options;
    return options;
}

}  // namespace vemora

using vemora::CurlOptions;

// Calls from the program's own code reach this in place of the library's.
extern "C" CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
    using Real = CURLcode (*)(CURL*, CURLoption, ...);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "curl_easy_setopt"));
    CurlOptions& options = CurlOptions::shared();
    if (option == options.refused) return CURLE_UNKNOWN_OPTION;

    std::va_list arguments;
    // The declaration is libcurl's: an enumeration before the dots, which both ends promote alike.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wvarargs"
    va_start(arguments, option);
#pragma GCC diagnostic pop
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = real(easy, option, va_arg(arguments, long));
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        result = real(easy, option, va_arg(arguments, curl_off_t));
    } else {
        void* pointer = va_arg(arguments, void*);
        if (option == CURLOPT_PROTOCOLS_STR || option == CURLOPT_REDIR_PROTOCOLS_STR) {
            options.texts[option] = static_cast<const char*>(pointer);
        }
        result = real(easy, option, pointer);
    }
    va_end(arguments);
    return result;
}
