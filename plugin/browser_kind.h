#pragma once

#include <cstdint>

namespace surfolio {

// The codes by which installer scripts know the browsers.
enum class BrowserKind : std::int32_t {
    Chrome = 0,
    Firefox = 1,
    InternetExplorer = 2,
    Opera = 3,
    Unknown = 4,
};

}  // namespace surfolio
