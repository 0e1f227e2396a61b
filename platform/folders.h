#pragma once

#include <optional>
#include <string>
#include <vector>

namespace surfolio {

enum class AppData { Roaming, Local };

// The path of one of the current user's application-data folders, which need not exist.
// Nothing if the shell does not give it.
std::optional<std::wstring> findAppDataFolder(AppData which);

// The names of the folders in folder, "." and ".." among them, in the file system's own order.
// A search that fails gives the names found until then.
std::vector<std::wstring> listSubfolders(const std::wstring& folder);

}  // namespace surfolio
