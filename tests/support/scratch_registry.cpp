#include "tests/support/scratch_registry.h"

#include "tests/support/testing.h"

namespace test {
namespace {

// Volatile, so that a crashed test leaves nothing beyond the next log-on.
HKEY createKey(HKEY parent, const wchar_t* path) {
    HKEY key = nullptr;
    REQUIRE(RegCreateKeyExW(parent, path, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr) == ERROR_SUCCESS);
    return key;
}

std::wstring uniqueName() {
    static int count = 0;
    return L"SurfolioTest-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(++count);
}

}  // namespace

std::string utf16(std::wstring_view text, bool terminated) {
    std::string bytes(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    return bytes.append(terminated ? sizeof(wchar_t) : 0, '\0');
}

ScratchRoot::ScratchRoot(HKEY root) : root_(root), name_(uniqueName()) {
    REQUIRE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_ALL_ACCESS, &software_) ==
            ERROR_SUCCESS);
    RegDeleteTreeW(software_, name_.c_str());  // A crashed run may have had our process ID.
    scratch_ = createKey(software_, name_.c_str());
    REQUIRE(RegOverridePredefKey(root_, scratch_) == ERROR_SUCCESS);
}

ScratchRoot::~ScratchRoot() {
    RegOverridePredefKey(root_, nullptr);
    RegCloseKey(scratch_);
    RegDeleteTreeW(software_, name_.c_str());
    RegCloseKey(software_);
}

void ScratchRoot::set(const wchar_t* path, const wchar_t* name, DWORD type,
                      const std::string& data) {
    // RegSetValueExW takes in a terminator that it finds right behind the data.
    const std::string padded = data + "????";
    const HKEY key = createKey(scratch_, path);
    CHECK(RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(padded.data()),
                         data.size()) == ERROR_SUCCESS);
    RegCloseKey(key);
}

}  // namespace test
