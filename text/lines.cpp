#include "text/lines.h"

namespace surfolio {

std::optional<std::string_view> firstLineContaining(std::string_view text, std::string_view key) {
    // The key cannot span lines, so one search finds it and only its own line needs cutting out.
    const std::size_t hit = text.find(key);
    if (hit == std::string_view::npos) {
        return std::nullopt;
    }
    if (const std::size_t previousEnd = text.rfind('\n', hit);
        previousEnd != std::string_view::npos) {
        text.remove_prefix(previousEnd + 1);
    }
    return text.substr(0, text.find('\n'));
}

}  // namespace surfolio
