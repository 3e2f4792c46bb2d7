#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/canvas.h"

namespace vemora {

class Engine;
class HeadlessCanvas;
class Image;
class Node;

/// Checks a screen as a reader would: nothing may lie over what the player must read unless it belongs there.
///
/// Readable content is every text, and every picture that the game's kinds call readable (a card's face, an avatar,
/// the digits of an amount, the plate of a button with its label or icon). Words are the texts and the pictures that
/// are lettering (a level badge). A node drawn later covers it where its pixels are opaque enough to hide it. The cover
/// is meant when the two are parts of one composition (siblings in one group, as a label and the shine on its button),
/// when they belong to two like widgets side by side in one container (the fanned cards of a hand, a pile of chips),
/// when a widget other than a scene marks a picture of a widget that it holds (a hand's banner on its cards, a seat's
/// on its avatar, but not on the words below it), when both lie in a whole widget and no readable part of it lies over
/// its words (a seat's amount over its own name is a cover), and when the covering node lies in a modal layer (a group
/// with a dim that is seen, such as a dialog or an overlay scene), in a notice or in something that a tween is carrying
/// at the moment (a card dealt), but for a toast or a chip in flight over a control or an amount. An invisible
/// tap-catcher makes no layer modal: what it holds is judged as if it lay on the screen. Content under a visible dim or
/// an opaque backdrop, mostly clipped away or all but hidden by what is meant there is out of play, and what hides it
/// is not blamed. Of a node partly hidden by what is meant there, such as a fanned card, what is left to read is what
/// counts; but a card that its like is fanned over keeps its rank and suit in sight, or it is reported as a sliver,
/// however little of it shows. Everything else is reported.
namespace readability {

/// What the engine cannot tell about the game's own nodes.
struct Kinds {
    /// A picture that carries something to read.
    std::function<bool(const Image&)> isReadable = [](const Image&) { return false; };
    /// A readable picture whose words are read as a text's are, such as a level badge.
    std::function<bool(const Image&)> isLettering = [](const Image&) { return false; };
    /// A short notice that may lie for a moment over the screen it speaks to, or what is always on the move, such as
    /// a chip thrown up in a rain. A banner that stands for seconds is none.
    std::function<bool(const Node&)> isNotice = [](const Node&) { return false; };
    /// A notice that stands in its place for seconds, such as a toast: it still hides a control or an amount that it
    /// lies on.
    std::function<bool(const Node&)> isToast = [](const Node&) { return false; };
    /// A widget that is one owner's, such as a player's seat: its parts may lie on each other as it composes them,
    /// but for something to read over one of its texts, as a seat's amount or banner over its own name.
    std::function<bool(const Node&)> isWhole = [](const Node&) { return false; };
    /// A chip that flies between stakes: carried by a tween, it still hides a control or an amount that it lies on.
    std::function<bool(const Image&)> isChip = [](const Image&) { return false; };
    /// What a player taps, such as a button, of which the node is a part.
    std::function<bool(const Node&)> isControl = [](const Node&) { return false; };
    /// Of a readable picture that its like may be fanned over, the part that must stay in sight, in fractions of its
    /// size: the rank and suit in a card's corner. Absent where what is left of it reads, whatever part that is.
    std::function<std::optional<Box>(const Image&)> mustShow = [](const Image&) { return std::nullopt; };
};

/// A node as a finding names it.
struct Part {
    std::string kind;  ///< "Text", "Image", "Rect"...
    std::string name;  ///< The text, or the picture's name.
    std::string path;  ///< Its owners from the scene down: "Table > Seats > Seat 3 > Text '5'".
    Box box;           ///< On the stage.
};

struct Cover {
    Part covered;
    Part covering;  ///< The node of the covering widget that hides the most.
    double share;   ///< Of what is left to read of the node: its shown area less what is meant to lie on it.
    /// The part of the node that must stay in sight is what is hidden, by its like fanned over it: of a card, only a
    /// sliver without its rank shows.
    bool isCorner = false;
};

struct LowContrast {
    Part text;
    double ratio;  ///< 1 to 21.
};

struct SmallTarget {
    Part node;
    Size size;  ///< Of the area that takes the touch, in design units.
};

/// Below these a finding is not reported.
inline constexpr double minShare = 0.05;
/// Of the part that must show, what its like may hide: the edge of a card's corner, but not a letter of its rank.
inline constexpr double maxCornerHidden = 0.25;
/// The words of a picture fill only the middle of its ribbon or plate: less of the picture hides a letter.
inline constexpr double minLetteringShare = 0.02;
inline constexpr double minContrast = 3;
inline constexpr double minTouchSide = 60;

struct Findings {
    std::string screen;  ///< "scene table, overlay -, window 1200x800"
    std::vector<Cover> covers;
    std::vector<LowContrast> contrasts;
    std::vector<SmallTarget> targets;

    /// One line a finding, each beginning with the screen. Empty when there is none of the kind.
    std::string describeCovers() const;
    std::string describeReports() const;
};

/// The scene and overlay names and the window's size.
std::string describeScreen(Engine& engine, Size window);

std::vector<Cover> findCovers(Engine& engine, const Kinds& kinds);
/// Compares `picture`, which shows the screen as it is now, with the same screen painted without its texts.
std::vector<LowContrast> findLowContrast(Engine& engine, HeadlessCanvas& canvas, const Bitmap& picture);
std::vector<SmallTarget> findSmallTargets(Engine& engine);

/// All three, on the screen that `picture` shows.
Findings check(Engine& engine, HeadlessCanvas& canvas, const Bitmap& picture, const Kinds& kinds);

/// Saves the picture to the gallery with what the check finds on it beside it, as "<name>.covers.txt" and
/// "<name>.reports.txt", and fails the test on an unmeant cover when coversFail().
void saveChecked(Engine& engine, HeadlessCanvas& canvas, const Bitmap& picture, std::string_view name,
                 const Kinds& kinds);

/// Whether a screen test fails on an unmeant cover: always, unless VEMORA_COVERS=report asks only for the notes.
bool coversFail();

}  // namespace readability
}  // namespace vemora
