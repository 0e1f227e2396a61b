#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/imports.h"

namespace test {

// While it lives, module finds the user's application-data folders in an empty temporary folder
// whose name fits no ANSI code page. The user's own settings can be neither seen nor changed.
class ScratchFolders {
public:
    explicit ScratchFolders(HMODULE module = thisProgram());
    ~ScratchFolders();

    // What the shell is to answer from now on; nothing stands for S_FALSE.
    static void setAnswers(std::optional<std::wstring> local, std::optional<std::wstring> roaming);

    // Where the browsers keep their settings.
    std::filesystem::path chromeFile() const;
    std::filesystem::path firefoxFile(const wchar_t* profile = L"x1y2.default") const;
    std::filesystem::path operaFile(const wchar_t* edition = L"Opera") const;

private:
    std::filesystem::path root_;
    ImportPatch patch_;
};

// Writes exactly these bytes, making the folders on the way.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace test
