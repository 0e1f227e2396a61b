#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace surfolio {

// text up to its first NUL in ISO 8859-1, whatever the machine's code page, and cut to 9,999 bytes.
// Nothing if one of its first 10,000 units lies above U+00FF.
std::optional<std::string> toNarrow(std::wstring_view text);

}  // namespace surfolio
