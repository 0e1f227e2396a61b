#include "readers/opera_info.h"

#include <string_view>

#include "platform/folders.h"
#include "platform/settings_file.h"
#include "text/ascii.h"
#include "text/lines.h"

namespace surfolio {
namespace {

// What follows the line's first "=", untrimmed; the whole line if it has none.
std::string_view valueOf(std::string_view line) {
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? line : line.substr(equals + 1);
}

}  // namespace

std::vector<std::wstring> getOperaPreferencesFilePaths() {
    const auto roaming = findAppDataFolder(AppData::Roaming);
    if (!roaming) {
        return {};
    }
    return {
        *roaming + LR"(\Opera\Opera\operaprefs.ini)",
        *roaming + LR"(\Opera\Opera x64\operaprefs.ini)",
    };
}

StartPageList OperaInfo::getStartPages() const {
    const std::vector<std::wstring> operaPreferencesFilePaths = getOperaPreferencesFilePaths();

    StartPageList result;
    for (const std::wstring& path : operaPreferencesFilePaths) {
        auto operaPreferences = readSettingsFile(path);
        if (!operaPreferences) {
            continue;  // Either edition may be installed without the other.
        }
        lowerCaseAscii(*operaPreferences);
        if (const auto operaPreferencesLine = firstLineContaining(*operaPreferences, "home url")) {
            result.emplace_back(valueOf(*operaPreferencesLine));
        }
    }
    return result;
}

}  // namespace surfolio
