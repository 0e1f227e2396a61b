#pragma once

namespace surfolio {

// One entry of the host's string stack. Host and plug-in free each other's entries, so both the
// layout and the allocator (GlobalAlloc, fixed) are part of the calling contract.
struct StackEntry {
    StackEntry* next;  // Null at the bottom.
    wchar_t text[1];   // Zero-terminated; runs on to the end of the block.
};

// The host parameters. Every exported call records them on entry and everything in host/ works
// on them, which is why calls must not overlap.

// The room of one stack entry and of one user variable, in UTF-16 units, terminator included.
inline int stringSize = 0;

// The host's user variables, one after another.
inline wchar_t* userVariables = nullptr;

// Null when there is no stack; points at null when the stack is empty.
inline StackEntry** stackTop = nullptr;

}  // namespace surfolio
