#include "readers/firefox_info.h"

#include <string_view>

#include "platform/folders.h"
#include "platform/settings_file.h"
#include "text/lines.h"

namespace surfolio {
namespace {

// The quotation marks keep longer keys, such as "browser.startup.homepage_override", from matching.
constexpr std::string_view homePageKey = R"("browser.startup.homepage")";
constexpr std::string_view beforeValue = R"(, ")";
constexpr std::string_view afterValue = ");";

// Picks VALUE out of the first line like: user_pref("browser.startup.homepage", "VALUE");
StartPageList pickHomePage(std::string_view firefoxPreferences) {
    const auto firefoxPreferencesLine = firstLineContaining(firefoxPreferences, homePageKey);
    if (!firefoxPreferencesLine) {
        return {};
    }
    const std::size_t separator = firefoxPreferencesLine->find(beforeValue);
    if (separator == std::string_view::npos) {
        return {};
    }

    std::string_view value = firefoxPreferencesLine->substr(separator + beforeValue.size());
    // The last ");" counts, since the value may hold one. The byte before it is the closing quote.
    if (const std::size_t end = value.rfind(afterValue); end != std::string_view::npos && end > 0) {
        value = value.substr(0, end - 1);
    }
    return {std::string(value)};
}

}  // namespace

std::wstring getFirefoxPreferencesFolder() {
    const auto roaming = findAppDataFolder(AppData::Roaming);
    return roaming ? *roaming + LR"(\Mozilla\Firefox\Profiles)" : std::wstring();
}

StartPageList FirefoxInfo::getStartPages() const {
    const std::wstring firefoxPreferencesFolder = getFirefoxPreferencesFolder();
    if (firefoxPreferencesFolder.empty()) {
        return {};  // The search would list the root of the current drive.
    }

    // The first script that opens decides, with a home page or without. "." and ".." count too.
    for (const std::wstring& profile : listSubfolders(firefoxPreferencesFolder)) {
        std::wstring firefoxPreferencesFilePath = firefoxPreferencesFolder;
        firefoxPreferencesFilePath.append(L"\\").append(profile).append(L"\\prefs.js");
        if (const auto firefoxPreferences = readSettingsFile(firefoxPreferencesFilePath)) {
            return pickHomePage(*firefoxPreferences);
        }
    }
    return {};
}

}  // namespace surfolio
