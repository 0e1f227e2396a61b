// The DLL as a file.

#include <set>
#include <span>

#include "tests/dll/dll_fixture.h"
#include "tests/support/imports.h"
#include "text/ascii.h"

using namespace std::literals;
using namespace test;

TEST_CASE_FIXTURE(LoadedDll, "the image is 32-bit and opts in to ASLR and DEP") {
    const IMAGE_NT_HEADERS& headers = headersOf(module());
    CHECK(headers.FileHeader.Machine == IMAGE_FILE_MACHINE_I386);
    CHECK((headers.OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE) != 0);
    CHECK((headers.OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT) != 0);
}

TEST_CASE_FIXTURE(LoadedDll, "it calls itself Surfolio.dll and has exactly the two exports") {
    const auto& directory =
        headersOf(module()).OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const auto& exports = *atRva<IMAGE_EXPORT_DIRECTORY>(module(), directory.VirtualAddress);
    CHECK(atRva<char>(module(), exports.Name) == "Surfolio.dll"s);
    CHECK(exports.NumberOfFunctions == 2);

    std::vector<std::string> names;
    for (const DWORD name :
         std::span(atRva<DWORD>(module(), exports.AddressOfNames), exports.NumberOfNames)) {
        names.emplace_back(atRva<char>(module(), name));
    }
    CHECK(names == std::vector{"findSubstringStartpage"s, "getDefaultBrowser"s});
}

TEST_CASE_FIXTURE(LoadedDll, "it imports only Windows' own DLLs") {
    std::set<std::string> libraries;
    for (const Import& import : importsOf(module())) {
        std::string library(import.library);
        surfolio::lowerCaseAscii(library);
        libraries.insert(library);
    }
    CHECK(std::vector(libraries.begin(), libraries.end()) ==
          std::vector{"advapi32.dll"s, "kernel32.dll"s, "msvcrt.dll"s, "shell32.dll"s,
                      "user32.dll"s});
}

#ifdef NDEBUG
TEST_CASE_FIXTURE(LoadedDll, "the release file is stripped and small enough to travel") {
    wchar_t path[MAX_PATH];
    REQUIRE(GetModuleFileNameW(module(), path, MAX_PATH) != 0);
    CHECK(std::filesystem::file_size(path) <= 1'450'000);
    CHECK(headersOf(module()).FileHeader.NumberOfSymbols == 0);
}
#endif
