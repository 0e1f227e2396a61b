#pragma once

#include <optional>
#include <string_view>

namespace surfolio {

// The first line of text that contains key, as a view into text; nothing if no line does.
// Only LF ends a line, and is no part of it. key must not hold one.
std::optional<std::string_view> firstLineContaining(std::string_view text, std::string_view key);

}  // namespace surfolio
