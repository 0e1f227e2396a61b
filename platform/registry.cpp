#include "platform/registry.h"

#include <algorithm>
#include <memory>
#include <type_traits>

namespace surfolio {
namespace {

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

Key openKey(HKEY root, const wchar_t* path, REGSAM access) {
    HKEY hKey = nullptr;
    return RegOpenKeyExW(root, path, 0, access, &hKey) == ERROR_SUCCESS ? Key(hKey) : nullptr;
}

}  // namespace

std::optional<std::wstring> readRegistryString(HKEY root, const wchar_t* path, const wchar_t* name,
                                               REGSAM access) {
    const Key key = openKey(root, path, access);
    if (!key) {
        return std::nullopt;
    }

    DWORD type = REG_NONE;
    DWORD cbData = 0;
    if (RegQueryValueExW(key.get(), name, nullptr, &type, nullptr, &cbData) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return std::nullopt;
    }

    // The registry promises neither a terminator nor an even size: the spare unit takes an odd
    // last byte, which is no part of the text.
    std::wstring value(cbData / sizeof(wchar_t) + 1, L'\0');
    auto* const data = reinterpret_cast<BYTE*>(value.data());
    if (RegQueryValueExW(key.get(), name, nullptr, nullptr, data, &cbData) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.resize(std::min<std::size_t>(cbData / sizeof(wchar_t), value.find(L'\0')));
    return value;
}

}  // namespace surfolio
