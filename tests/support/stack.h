#pragma once

#include <string>
#include <vector>

#include "examples/installer.h"

namespace test {

// A whole string stack, from the bottom to the top.
using Stack = std::vector<std::wstring>;

inline void pushAll(example::Installer& installer, const Stack& stack) {
    for (const std::wstring& text : stack) {
        installer.push(text);
    }
}

inline Stack popAll(example::Installer& installer) {
    Stack stack;
    while (*installer.stackTop()) {
        stack.insert(stack.begin(), installer.pop());
    }
    return stack;
}

}  // namespace test
