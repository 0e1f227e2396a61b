#include "readers/internet_explorer_info.h"
#include "tests/support/imports.h"
#include "tests/support/scratch_registry.h"
#include "tests/support/testing.h"

using namespace std::literals;
using namespace surfolio;
using namespace test;

namespace {

REGSAM askedAccess;

LSTATUS WINAPI refuseKey(HKEY, const wchar_t*, DWORD, REGSAM access, HKEY*) {
    askedAccess = access;
    return ERROR_ACCESS_DENIED;
}

}  // namespace

TEST_CASE_FIXTURE(ScratchRegistry, "Internet Explorer's page is its REG_SZ value in ISO 8859-1") {
    CHECK(InternetExplorerInfo().getStartPages().empty());
    setInternetExplorerPage(utf16(L"abc"), REG_SZ, L"Search Page");
    CHECK(InternetExplorerInfo().getStartPages().empty());

    const std::wstring longest(9999, L'a');
    const std::string longestPage(9999, 'a');
    const struct {
        std::string what;
        std::string data;
        StartPageList pages;
        DWORD type = REG_SZ;
    } rows[] = {
        {"as it is", utf16(L"Caf\u00E9"), {"Caf\xE9"}},
        {"no terminator", utf16(L"abc", false), {"abc"}},
        {"an odd length", utf16(L"abc", false) + "d", {"abc"}},
        {"a NUL inside", utf16(L"abc\0\u20AC"sv), {"abc"}},
        {"no data", "", {""}},
        {"one byte", "a", {""}},
        {"a unit above U+00FF", utf16(L"abc\u0100"), {}},
        {"the longest page", utf16(longest), {longestPage}},
        {"the 10,000th unit is examined", utf16(longest + L"\u20AC"), {}},
        {"the 10,001st is not", utf16(longest + L"b\u20AC"), {longestPage}},
        {"text of another type", utf16(L"abc"), {}, REG_EXPAND_SZ},
    };
    for (const auto& row : rows) {
        CAPTURE(row.what);
        setInternetExplorerPage(row.data, row.type);
        CHECK(InternetExplorerInfo().getStartPages() == row.pages);
    }
}

// A 32-bit Windows has one view only, so the request is all there is to observe.
TEST_CASE("Internet Explorer's key is opened for reading, in the 64-bit view") {
    const ImportPatch patch(thisProgram(), "RegOpenKeyExW", refuseKey);
    CHECK(InternetExplorerInfo().getStartPages().empty());
    CHECK(askedAccess == 0x20119);
}
