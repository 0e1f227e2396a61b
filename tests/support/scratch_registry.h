#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace test {

// The bytes of text, followed by a terminator unless told otherwise.
std::string utf16(std::wstring_view text, bool terminated = true);

// While it lives, one predefined root is an empty scratch key for this process. The user's own
// settings under that root can be neither seen nor changed.
class ScratchRoot {
public:
    explicit ScratchRoot(HKEY root);
    ScratchRoot(const ScratchRoot&) = delete;
    ScratchRoot& operator=(const ScratchRoot&) = delete;
    ~ScratchRoot();

    // Stores exactly these bytes.
    void set(const wchar_t* path, const wchar_t* name, DWORD type, const std::string& data);

private:
    HKEY root_;
    std::wstring name_;
    HKEY software_ = nullptr;
    HKEY scratch_ = nullptr;
};

// Both roots that the plug-in reads, and the two values that it reads there.
class ScratchRegistry {
public:
    void setWebLinkCommand(const std::string& data, DWORD type = REG_SZ,
                           const wchar_t* name = L"") {
        classes_.set(LR"(http\shell\open\command)", name, type, data);
    }

    void setInternetExplorerPage(const std::string& data, DWORD type = REG_SZ,
                                 const wchar_t* name = L"Start Page") {
        user_.set(LR"(Software\Microsoft\Internet Explorer\Main)", name, type, data);
    }

private:
    ScratchRoot classes_{HKEY_CLASSES_ROOT};
    ScratchRoot user_{HKEY_CURRENT_USER};
};

}  // namespace test
