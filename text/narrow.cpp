#include "text/narrow.h"

#include <algorithm>

namespace surfolio {

// The room counts a terminator, which takes the place of a 10,000th unit after that was examined.
constexpr std::size_t narrowRoom = 10'000;

std::optional<std::string> toNarrow(std::wstring_view text) {
    text = text.substr(0, std::min(text.find(L'\0'), narrowRoom));
    if (std::ranges::any_of(text, [](wchar_t unit) { return unit > 0xFF; })) {
        return std::nullopt;
    }
    text = text.substr(0, narrowRoom - 1);
    return std::string(text.begin(), text.end());
}

}  // namespace surfolio
