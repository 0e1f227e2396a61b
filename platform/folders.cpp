#include "platform/folders.h"

#include <windows.h>
#include <shlobj.h>

#include <memory>

namespace surfolio {
namespace {

struct SearchCloser {
    void operator()(HANDLE search) const { FindClose(search); }
};
using Search = std::unique_ptr<void, SearchCloser>;

Search openSearch(const std::wstring& pattern, WIN32_FIND_DATAW& first) {
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoStandard, &first,
                                           FindExSearchLimitToDirectories, nullptr, 0);
    return search != INVALID_HANDLE_VALUE ? Search(search) : nullptr;
}

}  // namespace

std::optional<std::wstring> findAppDataFolder(AppData which) {
    const int csidl = which == AppData::Roaming ? CSIDL_APPDATA : CSIDL_LOCAL_APPDATA;
    wchar_t result_char[MAX_PATH];
    // Not SUCCEEDED(): S_FALSE means that there is no such folder.
    if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, result_char) != S_OK) {
        return std::nullopt;
    }
    return result_char;
}

std::vector<std::wstring> listSubfolders(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW fi;
    if (const Search search = openSearch(folder + LR"(\*)", fi)) {
        do {
            // The limit to directories is a hint that file systems may ignore.
            if (fi.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                names.emplace_back(fi.cFileName);
            }
        } while (FindNextFileW(search.get(), &fi));
    }
    return names;
}

}  // namespace surfolio
