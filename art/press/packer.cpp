#include "art/press/packer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <optional>
#include <ranges>
#include <stdexcept>

namespace vemora::art {
namespace {

/// How a cell picks its place among the free rectangles that hold it.
enum class Rule {
    shortSide,  ///< Where the shorter side of what is left over is shortest.
    area,       ///< In the smallest free rectangle.
    contact,    ///< Where most of its edge touches placed cells or the border.
};

/// The length along which the ranges [a, a + m) and [b, b + n) meet.
int shared(int a, int m, int b, int n) {
    return std::max(0, std::min(a + m, b + n) - std::max(a, b));
}

bool holds(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool overlaps(const PixelRect& a, const PixelRect& b) {
    return shared(a.x, a.width, b.x, b.width) > 0 && shared(a.y, a.height, b.y, b.height) > 0;
}

/// A fixed area whose free space is kept as every largest free rectangle; these overlap one another.
class Bin {
public:
    Bin(int width, int height) : width_(width), height_(height), free_{{0, 0, width, height}} {}

    /// Places a cell of this size by the rule, or gives nothing where no free rectangle holds it.
    std::optional<PixelRect> place(int width, int height, Rule rule) {
        std::optional<PixelRect> best;
        std::pair<long, long> bestScore;
        for (const PixelRect& space : free_) {
            if (space.width < width || space.height < height) continue;
            const PixelRect cell{space.x, space.y, width, height};
            const auto score = scoreOf(space, cell, rule);
            if (!best || score < bestScore) best = cell, bestScore = score;
        }
        if (best) take(*best);
        return best;
    }

private:
    /// The lower, the better.
    std::pair<long, long> scoreOf(const PixelRect& space, const PixelRect& cell, Rule rule) const {
        const long across = space.width - cell.width, down = space.height - cell.height;
        switch (rule) {
            case Rule::shortSide: return {std::min(across, down), std::max(across, down)};
            case Rule::area: return {long(space.width) * space.height, std::min(across, down)};
            case Rule::contact: return {-contact(cell), cell.y + cell.height};
        }
        return {};
    }

    long contact(const PixelRect& cell) const {
        long length = 0;
        if (cell.x == 0 || cell.x + cell.width == width_) length += cell.height;
        if (cell.y == 0 || cell.y + cell.height == height_) length += cell.width;
        for (const PixelRect& other : used_) {
            if (other.x == cell.x + cell.width || other.x + other.width == cell.x)
                length += shared(other.y, other.height, cell.y, cell.height);
            if (other.y == cell.y + cell.height || other.y + other.height == cell.y)
                length += shared(other.x, other.width, cell.x, cell.width);
        }
        return length;
    }

    /// Cuts the cell out of every free rectangle that it overlaps, keeping the largest rectangles of what is left.
    void take(const PixelRect& cell) {
        std::vector<PixelRect> left;
        for (const PixelRect& space : free_) {
            if (!overlaps(space, cell)) {
                left.push_back(space);
                continue;
            }
            const int right = cell.x + cell.width, bottom = cell.y + cell.height;
            if (cell.x > space.x) left.push_back({space.x, space.y, cell.x - space.x, space.height});
            if (right < space.x + space.width)
                left.push_back({right, space.y, space.x + space.width - right, space.height});
            if (cell.y > space.y) left.push_back({space.x, space.y, space.width, cell.y - space.y});
            if (bottom < space.y + space.height)
                left.push_back({space.x, bottom, space.width, space.y + space.height - bottom});
        }
        free_.clear();
        for (std::size_t i = 0; i < left.size(); ++i) {
            const auto isWithinAnother = [&](std::size_t j) {
                // Of two equal rectangles, the first is kept.
                return j != i && holds(left[j], left[i]) && (j < i || !holds(left[i], left[j]));
            };
            const auto others = std::views::iota(std::size_t{0}, left.size());
            if (std::ranges::none_of(others, isWithinAnother)) free_.push_back(left[i]);
        }
        used_.push_back(cell);
    }

    int width_, height_;
    std::vector<PixelRect> free_, used_;
};

/// The cells in this order, by this rule, in an area of that size; false where one does not fit.
bool fill(std::vector<PixelRect>& cells, const std::vector<std::size_t>& order, PixelRect area, Rule rule) {
    Bin bin(area.width, area.height);
    for (const std::size_t i : order) {
        const auto placed = bin.place(cells[i].width, cells[i].height, rule);
        if (!placed) return false;
        cells[i] = *placed;
    }
    return true;
}

/// Largest first, by each of a few measures.
std::vector<std::vector<std::size_t>> ordersOf(const std::vector<PixelRect>& cells) {
    const std::array<std::function<long(const PixelRect&)>, 4> measures{
        [](const PixelRect& cell) { return long(cell.width) * cell.height; },
        [](const PixelRect& cell) { return long(std::max(cell.width, cell.height)); },
        [](const PixelRect& cell) { return long(cell.height); },
        [](const PixelRect& cell) { return long(cell.width); },
    };
    std::vector<std::vector<std::size_t>> orders;
    for (const auto& measure : measures) {
        auto& order = orders.emplace_back(cells.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return measure(cells[i]); });
    }
    return orders;
}

}  // namespace

// Tries every width in steps, each order and each rule, and for each the least height that the cells fit in, found by
// halving; an area no smaller than the best so far is not tried.
PixelRect packTightly(std::vector<PixelRect>& cells, int widest) {
    constexpr int widthStep = 16;
    long cellArea = 0;
    int narrowest = 1, shortest = 1;
    for (const PixelRect& cell : cells) {
        cellArea += long(cell.width) * cell.height;
        narrowest = std::max(narrowest, cell.width);
        shortest = std::max(shortest, cell.height);
    }
    std::vector<int> widths;
    if (narrowest <= widest) widths.push_back(narrowest);
    for (int width = widest; width > narrowest; width -= widthStep) widths.push_back(width);

    struct Choice {
        PixelRect area;
        std::size_t order = 0;
        Rule rule = Rule::shortSide;
    };
    std::optional<Choice> best;
    const auto orders = ordersOf(cells);
    std::vector<PixelRect> trial = cells;
    for (const int width : widths) {
        const long leastHeight = std::max<long>(shortest, (cellArea + width - 1) / width);
        for (std::size_t order = 0; order < orders.size(); ++order)
            for (const Rule rule : {Rule::shortSide, Rule::area, Rule::contact}) {
                const long bestArea = best ? long(best->area.width) * best->area.height : long(widest) * widest + 1;
                int low = int(leastHeight), high = int(std::min<long>(widest, (bestArea - 1) / width));
                if (high < low || !fill(trial, orders[order], {0, 0, width, high}, rule)) continue;
                while (low < high) {
                    const int middle = (low + high) / 2;
                    if (fill(trial, orders[order], {0, 0, width, middle}, rule))
                        high = middle;
                    else
                        low = middle + 1;
                }
                best = Choice{{0, 0, width, high}, order, rule};
            }
    }
    if (!best || !fill(cells, orders[best->order], best->area, best->rule))
        throw std::length_error("the frames do not fit one texture");
    PixelRect used;
    for (const PixelRect& cell : cells) {
        used.width = std::max(used.width, cell.x + cell.width);
        used.height = std::max(used.height, cell.y + cell.height);
    }
    return used;
}

}  // namespace vemora::art
