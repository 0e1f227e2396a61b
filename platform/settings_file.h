#pragma once

#include <optional>
#include <string>

namespace surfolio {

// The bytes of a file that others may be reading or writing, in text mode: CR LF reads as LF, and
// 0x1A ends the text. Nothing if the file does not open; if a read fails, the text until then.
std::optional<std::string> readSettingsFile(const std::wstring& path);

}  // namespace surfolio
