// What this process holds at the moment, for before-and-after comparisons.

#pragma once

namespace test {

struct Resources {
    int heapBytes;
    int handles;  // Files, registry keys and directory searches among them.
    int tlsSlots;
};

Resources resourcesInUse();

}  // namespace test
