// Integers as the host writes them. A number ends at the first unit that does not fit, a text
// without one reads as 0, and overflow wraps at 32 bits.

#pragma once

#include <cstdint>

namespace surfolio {

// Hexadecimal ("0x1F"), octal ("017") or decimal ("15", "-15"). No blanks and no "+".
std::int32_t parseInt(const wchar_t* text);

// Decimal digits only.
std::uint32_t parseUnsigned(const wchar_t* text);

// The bitwise OR of parseInt numbers joined by "|".
std::int32_t parseIntOr(const wchar_t* text);

// Pop the top entry and parse its first 127 units; 0 if there is nothing to pop.
std::int32_t popInt();
std::int32_t popIntOr();

// Pushes value in decimal.
void pushInt(std::int32_t value);

}  // namespace surfolio
