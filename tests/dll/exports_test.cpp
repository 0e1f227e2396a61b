#include "tests/dll/dll_fixture.h"
#include "tests/support/imports.h"

using namespace std::literals;
using namespace test;

namespace {

// What another process does to the registry between a value's size query and its read.
ScratchRegistry* racedRegistry;
std::wstring racingCommand;

LSTATUS WINAPI racedQuery(HKEY key, const wchar_t* name, DWORD* reserved, DWORD* type, BYTE* data,
                          DWORD* size) {
    if (data) {
        racedRegistry->setWebLinkCommand(utf16(racingCommand));
    }
    return RegQueryValueExW(key, name, reserved, type, data, size);
}

}  // namespace

TEST_CASE_FIXTURE(LoadedDll, "each export turns its inputs into exactly one answer") {
    installBrowsers();
    const std::wstring longest(255, L'a');
    setInternetExplorerPage(utf16(L"explorer " + longest));

    const char* const find = "findSubstringStartpage";
    const struct {
        std::string what;
        const char* function;
        Stack before;
        Stack after;
    } rows[] = {
        {"the default browser", "getDefaultBrowser", {L"0", L"text"}, {L"0", L"text", L"3"}},
        {"Chrome", find, {L"below", L"0", L"Chrome.Example"}, {L"below", L"1"}},
        {"Firefox", find, {L"1", L"FIREFOX"}, {L"1"}},
        {"Internet Explorer", find, {L"2", L"explorer"}, {L"1"}},
        {"Opera", find, {L"3", L"//opera"}, {L"1"}},
        {"another browser's page", find, {L"below", L"0", L"firefox"}, {L"below", L"0"}},
        {"an empty text", find, {L"1", L""}, {L"1"}},
        {"the unknown kind", find, {L"below", L"4", L""}, {L"below", L"0"}},
        {"a negative kind", find, {L"-1", L""}, {L"0"}},
        {"a hexadecimal kind", find, {L"0x3", L"opera"}, {L"1"}},
        {"a kind that is no number", find, {L"abc", L"chrome"}, {L"1"}},
        {"no kind", find, {L"chrome"}, {L"1"}},
        {"no text", find, {}, {L"0"}},
        {"the 255th unit counts", find, {L"2", longest.substr(1) + L"b"}, {L"0"}},
        {"the 256th does not", find, {L"2", longest + L"b"}, {L"1"}},
    };
    for (const auto& row : rows) {
        CAPTURE(row.what);
        CHECK(call(row.function, row.before) == row.after);
    }
}

TEST_CASE_FIXTURE(LoadedDll, "getDefaultBrowser names the browser in the web-link command") {
    const struct {
        std::string what;
        std::string data;
        const wchar_t* kind;
        DWORD type = REG_SZ;
    } rows[] = {
        {"Chrome", utf16(LR"("C:\Apps\CHROME.EXE" -- "%1")"), L"0"},
        {"Firefox", utf16(LR"("C:\Apps\FireFox.exe" -url "%1")"), L"1"},
        {"Internet Explorer", utf16(LR"("C:\Apps\iexplore.exe" %1)"), L"2"},
        {"Opera, by its folder", utf16(LR"("C:\Opera\launcher.exe" "%1")"), L"3"},
        {"another browser", utf16(LR"("C:\Apps\browser.exe" "%1")"), L"4"},
        {"chrome before all", utf16(L"firefox iexplore opera chrome"), L"0"},
        {"opera next, even inside a word", utf16(L"firefox iexplore Cooperative"), L"3"},
        {"iexplore before firefox", utf16(L"firefox iexplore"), L"2"},
        {"no terminator", utf16(L"chrome", false), L"0"},
        {"an odd last byte is no letter", utf16(L"chrom", false) + "e", L"4"},
        {"a name behind a NUL", utf16(L"run\0chrome"sv), L"4"},
        {"no data", "", L"4"},
        {"another type", utf16(L"chrome"), L"4", REG_EXPAND_SZ},
    };
    for (const auto& row : rows) {
        CAPTURE(row.what);
        setWebLinkCommand(row.data, row.type);
        CHECK(call("getDefaultBrowser", {L"below"}) == Stack{L"below", row.kind});
    }
}

TEST_CASE_FIXTURE(LoadedDll, "getDefaultBrowser answers 4 without the key or its default value") {
    CHECK(call("getDefaultBrowser") == Stack{L"4"});
    setWebLinkCommand(utf16(L"chrome"), REG_SZ, L"Other");
    CHECK(call("getDefaultBrowser") == Stack{L"4"});
}

TEST_CASE_FIXTURE(LoadedDll, "a value that changes while it is read is taken whole or not at all") {
    setWebLinkCommand(utf16(L"old old chrome"));
    const ImportPatch patch(module(), "RegQueryValueExW", racedQuery);
    racedRegistry = this;

    racingCommand = L"opera";
    CHECK(call("getDefaultBrowser") == Stack{L"3"});
    racingCommand = L"opera, and longer than before";
    CHECK(call("getDefaultBrowser") == Stack{L"4"});
}

TEST_CASE_FIXTURE(LoadedDll, "each call works with its own stack and string size") {
    example::Installer first(2);
    first.call(*this, "getDefaultBrowser");
    CHECK(GlobalSize(*first.stackTop()) == 12);

    for (const char* name : {"getDefaultBrowser", "findSubstringStartpage"}) {
        example::Installer::findExport(*this, name)(nullptr, 1024, nullptr, nullptr);
    }
    CHECK(popAll(first) == Stack{L"4"});
}
