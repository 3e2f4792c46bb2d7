#pragma once

#include <litehtml/litehtml.h>

#include <string_view>
#include <vector>

/// What a page may cost before the layout library is let near it: past these, a frame would wait for seconds, or the
/// library would run out of stack or memory.
namespace vemora::page_limits {

/// Before parsing: the page's size, how deep its elements nest and how many columns its cells span.
bool isManageable(std::string_view html);
/// Before styling: how many rules meet how many elements, and how deep the selectors of its style sheets nest.
bool costsTooMuchToStyle(std::string_view html, const std::vector<std::string_view>& sheets);
/// After parsing: tables within tables, and floats.
bool costsTooMuchToLayOut(const litehtml::element::ptr& root);

}  // namespace vemora::page_limits
