#include "tests/support/imports.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace test {

const IMAGE_NT_HEADERS& headersOf(HMODULE module) {
    return *atRva<IMAGE_NT_HEADERS>(module, atRva<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
}

std::vector<Import> importsOf(HMODULE module) {
    const DWORD table =
        headersOf(module).OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    std::vector<Import> imports;
    for (auto* library = atRva<IMAGE_IMPORT_DESCRIPTOR>(module, table); library->Name; ++library) {
        auto* slot = atRva<void*>(module, library->FirstThunk);
        for (auto* name = atRva<DWORD>(module, library->OriginalFirstThunk); *name; ++name) {
            const char* function = IMAGE_SNAP_BY_ORDINAL(*name)
                                       ? ""
                                       : atRva<IMAGE_IMPORT_BY_NAME>(module, *name)->Name;
            imports.push_back({atRva<char>(module, library->Name), function, slot++});
        }
    }
    return imports;
}

void** ImportPatch::findSlot(HMODULE module, std::string_view function) {
    for (const Import& import : importsOf(module)) {
        if (import.function == function) {
            return import.slot;
        }
    }
    throw std::runtime_error("the module does not import " + std::string(function));
}

void* ImportPatch::exchange(void* target) {
    DWORD protection = 0;
    VirtualProtect(slot_, sizeof *slot_, PAGE_EXECUTE_READWRITE, &protection);
    void* const previous = std::exchange(*slot_, target);
    VirtualProtect(slot_, sizeof *slot_, protection, &protection);
    return previous;
}

}  // namespace test
