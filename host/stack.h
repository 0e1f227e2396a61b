// Texts on the host's string stack.

#pragma once

namespace surfolio {

// What a pop returns. A missing stack counts as an empty one.
inline constexpr int popped = 0;
inline constexpr int nothingPopped = 1;

// Pops the top text into dst, which has room for stringSize units.
// With nothing to pop, dst is left as it was.
int popString(wchar_t* dst);

// Like popString, but cuts the text to a room of maxLen units (0 stands for stringSize).
// A null dst discards the entry.
int popStringLimited(wchar_t* dst, int maxLen);

// Pushes src, cut to stringSize - 1 units. Dropped if there is no stack, or no memory for an entry.
void pushString(const wchar_t* src);

// The same three in the ANSI code page, with the rooms counted in bytes. A pop that takes nothing,
// for want of an entry or of memory, leaves the empty text in dst, which must not be null.
int popStringAnsi(char* dst);
int popStringLimitedAnsi(char* dst, int maxLen);
void pushStringAnsi(const char* src);

}  // namespace surfolio
