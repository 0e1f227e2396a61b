#include "host/numbers.h"

#include <windows.h>

#include "host/stack.h"
#include "text/ascii.h"

namespace surfolio {
namespace {

constexpr int poppedNumberRoom = 128;
constexpr int wsprintfRoom = 1024;  // wsprintfW takes no size, but never writes more than this.
constexpr unsigned notADigit = 16;

unsigned digitValue(wchar_t unit) {
    if (unit >= L'0' && unit <= L'9') {
        return unit - L'0';
    }
    const wchar_t letter = toLowerAscii(unit);
    return letter >= L'a' && letter <= L'f' ? letter - L'a' + 10 : notADigit;
}

// takeDigits and takeNumber leave text at the unit that ended the number.

std::uint32_t takeDigits(const wchar_t*& text, unsigned base) {
    std::uint32_t value = 0;
    for (; digitValue(*text) < base; ++text) {
        value = value * base + digitValue(*text);
    }
    return value;
}

std::uint32_t takeNumber(const wchar_t*& text) {
    if (text[0] == L'0' && toLowerAscii(text[1]) == L'x') {
        text += 2;
        return takeDigits(text, 16);
    }
    if (text[0] == L'0' && digitValue(text[1]) < 8) {
        return takeDigits(text, 8);
    }
    if (text[0] == L'-') {
        ++text;
        return 0 - takeDigits(text, 10);
    }
    return takeDigits(text, 10);
}

std::int32_t popAndParse(std::int32_t (*parse)(const wchar_t*)) {
    wchar_t text[poppedNumberRoom];
    return popStringLimited(text, poppedNumberRoom) == popped ? parse(text) : 0;
}

}  // namespace

std::int32_t parseInt(const wchar_t* text) {
    return static_cast<std::int32_t>(takeNumber(text));
}

std::uint32_t parseUnsigned(const wchar_t* text) {
    return takeDigits(text, 10);
}

std::int32_t parseIntOr(const wchar_t* text) {
    std::uint32_t value = takeNumber(text);
    while (*text == L'|') {
        ++text;
        value |= takeNumber(text);
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t popInt() {
    return popAndParse(parseInt);
}

std::int32_t popIntOr() {
    return popAndParse(parseIntOr);
}

void pushInt(std::int32_t value) {
    wchar_t text[wsprintfRoom];
    wsprintfW(text, L"%d", value);
    pushString(text);
}

}  // namespace surfolio
