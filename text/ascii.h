// Lower-casing of the letters A to Z and of nothing else, whatever locale the host has set.

#pragma once

#include <algorithm>
#include <string>

namespace surfolio {

template <class Char>
constexpr Char toLowerAscii(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <class Char>
void lowerCaseAscii(std::basic_string<Char>& text) {
    std::ranges::transform(text, text.begin(), toLowerAscii<Char>);
}

}  // namespace surfolio
