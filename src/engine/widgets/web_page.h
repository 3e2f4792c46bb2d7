#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/picture.h"

namespace vemora {

class Group;

/// A page of HTML, laid out as display nodes. It fetches nothing itself: it names what it lacks.
class WebPage {
public:
    WebPage(std::string url, std::string html);
    ~WebPage();

    /// False for a page that is too large, nests too deep or spans too many table columns to be laid out safely.
    static bool isManageable(std::string_view html);

    /// Fills `target`, and gives the addresses of the style sheets and images that it has not asked for before.
    /// Nothing when the page, with the style sheets that it has so far, nests tables or selectors too deeply, or has
    /// too many floats, or too many style rules for its elements, to be laid out in time.
    std::optional<std::vector<std::string>> layOut(Group& target, Size view);
    void provide(const std::string& url, std::string content);
    /// The address of the link at a point of the target.
    std::optional<std::string> linkAt(Vec2 point);

private:
    class Renderer;

    std::string url_;
    std::string html_;
    std::map<std::string, std::string> resources_;
    std::set<std::string> sheets_;  ///< The addresses among them that hold style sheets.
    std::map<std::string, Picture> pictures_;
    double picturePixels_ = 0;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace vemora
