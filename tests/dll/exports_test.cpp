#include "examples/installer.h"
#include "tests/support/imports.h"
#include "tests/support/scratch_registry.h"
#include "tests/support/stack.h"
#include "tests/support/testing.h"

using namespace std::literals;
using namespace test;

namespace {

class Fixture : public ScratchRegistry {
public:
    const example::Plugin& plugin() const { return plugin_; }

    Stack call(const char* name, const Stack& before = {}) const {
        example::Installer installer;
        pushAll(installer, before);
        installer.call(plugin_, name);
        return popAll(installer);
    }

private:
    example::Plugin plugin_{L"Surfolio.dll"};
};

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

TEST_CASE_FIXTURE(Fixture, "getDefaultBrowser names the browser in the web-link command") {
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

TEST_CASE_FIXTURE(Fixture, "getDefaultBrowser answers 4 without the key or its default value") {
    CHECK(call("getDefaultBrowser") == Stack{L"4"});
    setWebLinkCommand(utf16(L"chrome"), REG_SZ, L"Other");
    CHECK(call("getDefaultBrowser") == Stack{L"4"});
}

TEST_CASE_FIXTURE(Fixture, "a value that changes while it is read is taken whole or not at all") {
    setWebLinkCommand(utf16(L"old old chrome"));
    const ImportPatch patch(plugin().module(), "RegQueryValueExW", racedQuery);
    racedRegistry = this;

    racingCommand = L"opera";
    CHECK(call("getDefaultBrowser") == Stack{L"3"});
    racingCommand = L"opera, and longer than before";
    CHECK(call("getDefaultBrowser") == Stack{L"4"});
}

TEST_CASE_FIXTURE(Fixture, "a call without a stack leaves the previous call's stack alone") {
    example::Installer installer;
    installer.call(plugin(), "getDefaultBrowser");
    example::Installer::findExport(plugin(), "getDefaultBrowser")(nullptr, 1024, nullptr, nullptr);
    CHECK(popAll(installer) == Stack{L"4"});
}
