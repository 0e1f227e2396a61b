#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace surfolio {

// The text of a REG_SZ value up to its first NUL. Nothing if the value is missing, is of another
// type or cannot be read.
std::optional<std::wstring> readRegistryString(HKEY root, const wchar_t* path, const wchar_t* name,
                                               REGSAM access);

}  // namespace surfolio
