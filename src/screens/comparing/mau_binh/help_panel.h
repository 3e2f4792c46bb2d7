#pragma once

#include "engine/group.h"
#include "engine/image.h"

namespace vemora {
class App;
}

namespace vemora::comparing {

/// The table of row categories: a drawer whose handle shows at the right edge of the screen.
class HelpPanel : public Group {
public:
    explicit HelpPanel(App& app);

private:
    void initHelp();
    void close();

    Image& sheet_;
    double parkedX_;
    Weak<Node> dim_;
};

}  // namespace vemora::comparing
