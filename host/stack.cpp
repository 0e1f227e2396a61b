#include "host/stack.h"

#include <windows.h>

#include <cstddef>
#include <memory>
#include <utility>

#include "host/ansi.h"
#include "host/parameters.h"

namespace surfolio {
namespace {

static_assert(offsetof(StackEntry, text) == 4 && sizeof(StackEntry) == 8);

struct GlobalFreer {
    void operator()(void* block) const { GlobalFree(block); }
};

template <class T>
using GlobalBlock = std::unique_ptr<T, GlobalFreer>;

// A fixed, zero-filled block; null if there is no memory.
template <class T>
GlobalBlock<T> allocate(std::size_t bytes) {
    return GlobalBlock<T>(static_cast<T*>(GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, bytes)));
}

// Takes the top entry off the stack and into our ownership; null if there is none.
GlobalBlock<StackEntry> takeTop() {
    if (!stackTop || !*stackTop) {
        return nullptr;
    }
    return GlobalBlock<StackEntry>(std::exchange(*stackTop, (*stackTop)->next));
}

int roomFor(int maxLen) {
    return maxLen == 0 ? stringSize : maxLen;
}

}  // namespace

int popString(wchar_t* dst) {
    const auto entry = takeTop();
    if (!entry) {
        return nothingPopped;
    }
    lstrcpyW(dst, entry->text);
    return popped;
}

int popStringLimited(wchar_t* dst, int maxLen) {
    const auto entry = takeTop();
    if (!entry) {
        return nothingPopped;
    }
    if (dst) {
        lstrcpynW(dst, entry->text, roomFor(maxLen));
    }
    return popped;
}

void pushString(const wchar_t* src) {
    if (!stackTop) {
        return;
    }
    if (auto entry = allocate<StackEntry>(sizeof(StackEntry) + stringSize * sizeof(wchar_t))) {
        lstrcpynW(entry->text, src, stringSize);
        entry->next = *stackTop;
        *stackTop = entry.release();
    }
}

int popStringAnsi(char* dst) {
    return popStringLimitedAnsi(dst, stringSize);
}

int popStringLimitedAnsi(char* dst, int maxLen) {
    const int room = roomFor(maxLen);
    const auto wide = allocate<wchar_t>(room * sizeof(wchar_t));
    if (!wide) {
        *dst = '\0';
        return nothingPopped;
    }
    const int result = popStringLimited(wide.get(), room);
    copyToAnsi(dst, wide.get(), room);
    return result;
}

void pushStringAnsi(const char* src) {
    if (const auto wide = allocate<wchar_t>(stringSize * sizeof(wchar_t))) {
        copyFromAnsi(wide.get(), src, stringSize);
        pushString(wide.get());
    }
}

}  // namespace surfolio
