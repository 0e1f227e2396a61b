#include "tests/support/resources.h"

#include <windows.h>

#include <algorithm>
#include <span>

namespace test {
namespace {

int countHeapBytes() {
    constexpr DWORD mostHeaps = 64;
    HANDLE heaps[mostHeaps];
    const DWORD count = std::min(GetProcessHeaps(mostHeaps, heaps), mostHeaps);

    DWORD bytes = 0;
    for (const HANDLE heap : std::span(heaps, count)) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        }
        HeapUnlock(heap);
    }
    return static_cast<int>(bytes);
}

// Wine does not implement GetProcessHandleCount. Handles are multiples of four and the lowest free
// one is used first, so none lies behind a long gap.
int countHandles() {
    int count = 0;
    ULONG_PTR highest = 0;
    for (ULONG_PTR value = 4; value < highest + 256; value += 4) {
        if (DWORD flags = 0; GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
            ++count;
            highest = value;
        }
    }
    return count;
}

// Slots too are used lowest first: take enough to fill every gap, and see how high they reach.
int countTlsSlots() {
    DWORD slots[16];
    std::ranges::generate(slots, TlsAlloc);
    std::ranges::for_each(slots, TlsFree);
    return static_cast<int>(std::ranges::max(slots) + 1 - std::size(slots));
}

}  // namespace

Resources resourcesInUse() {
    return {countHeapBytes(), countHandles(), countTlsSlots()};
}

}  // namespace test
