/*
 * Reads option and value pairs, fills a catalogue with the families of pictures and hands it to
 * the press. It returns 2 for a command line it cannot use, 1 when the work throws a standard
 * exception and 0 otherwise.
 */
#include "art/families.h"
#include "art/press/press.h"

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view usage = R"(usage: vemora-painter [options]
  --out FOLDER        write the sheets and images into this data folder
  --gallery FOLDER    write contact sheets into this folder
  --only TEXT         paint only the sheets and files whose path contains the text
  --pay-tables FILE   the pay lines and prizes that some pictures show
)";

}  // namespace

int main(int argc, char** argv) {
    using namespace vemora::art;
    PressOptions options;
    std::string payTables;
    const std::map<std::string_view, std::string*> values{{"--out", &options.output},
                                                          {"--gallery", &options.gallery},
                                                          {"--only", &options.only},
                                                          {"--pay-tables", &payTables}};
    // The program name makes argc odd when each option has a value. `--out` alone gives 2 and is
    // refused, which keeps argv[i + 1] in range below.
    bool understood = argc % 2 == 1;
    for (int i = 1; understood && i < argc; i += 2) {
        const auto value = values.find(argv[i]);
        understood = value != values.end();
        if (understood) *value->second = argv[i + 1];
    }
    // At least one destination is required, so `--only` by itself also ends here.
    if (!understood || (options.output.empty() && options.gallery.empty())) {
        std::cerr << usage;
        return 2;
    }

    try {
        Catalogue catalogue{payTables};
        addEveryFamily(catalogue);
        print(catalogue, options);
    } catch (const std::exception& failure) {
        std::cerr << "vemora-painter: " << failure.what() << '\n';
        return 1;
    }
}
