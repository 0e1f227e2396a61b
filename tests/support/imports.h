// A loaded module's import table: the boundary at which the tests inject faults, so that the code
// under test is the code that ships.

#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace test {

// The object at a relative virtual address of a loaded module.
template <class T>
T* atRva(HMODULE module, DWORD rva) {
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + rva);
}

const IMAGE_NT_HEADERS& headersOf(HMODULE module);

struct Import {
    std::string_view library;
    std::string_view function;  // Empty for an import by ordinal.
    void** slot;
};

std::vector<Import> importsOf(HMODULE module);

// While it lives, module's calls of an imported function reach the replacement instead.
// Throws if the module does not import that function.
class ImportPatch {
public:
    template <class Function>
    ImportPatch(HMODULE module, std::string_view function, Function* replacement)
        : slot_(findSlot(module, function)),
          original_(exchange(reinterpret_cast<void*>(replacement))) {}

    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;
    ~ImportPatch() { exchange(original_); }

private:
    static void** findSlot(HMODULE module, std::string_view function);
    void* exchange(void* target);

    void** slot_;
    void* original_;
};

inline HMODULE thisProgram() {
    return GetModuleHandleW(nullptr);
}

}  // namespace test
