#pragma once

#include "examples/installer.h"
#include "tests/support/scratch_folders.h"
#include "tests/support/scratch_registry.h"
#include "tests/support/stack.h"
#include "tests/support/testing.h"

namespace test {

// The DLL lies beside the test program.
inline constexpr const wchar_t* dllName = L"Surfolio.dll";

// The built DLL, loaded on a machine without any browser settings.
class LoadedDll : public example::Plugin, public ScratchRegistry, public ScratchFolders {
public:
    LoadedDll() : Plugin(dllName), ScratchFolders(module()) {}

    // Makes Opera the default, and gives each browser a start page that bears its name.
    void installBrowsers() {
        setWebLinkCommand(utf16(LR"("C:\Program Files\Opera\Opera.exe" "%1")"));
        // With every kind of token, since each allocates in a way of its own.
        writeFile(chromeFile(), R"(// A comment, and a long one.
            {"zoom": [1, -0.25, 1e30, true, null, {}], /* Another. */
             "session": {"urls_to_restore_on_startup": ["about:blank", "https:\/\/chrome.example/"]}})");
        writeFile(firefoxFile(),
                  R"(user_pref("browser.startup.homepage", "https://firefox.example/");)");
        setInternetExplorerPage(utf16(L"https://explorer.example/"));
        writeFile(operaFile(L"Opera x64"), "Home URL=https://opera.example/");
    }

    // The stack that an export makes of the given one.
    Stack call(const char* name, const Stack& before = {}) const {
        example::Installer installer;
        pushAll(installer, before);
        installer.call(*this, name);
        return popAll(installer);
    }
};

}  // namespace test
