#include "readers/google_info.h"

#include <json/reader.h>
#include <json/value.h>

#include <string_view>

#include "platform/folders.h"
#include "platform/settings_file.h"

namespace surfolio {
namespace {

// The document as far as it is sound: JsonCpp builds the tree in place and stops at an error.
Json::Value parseUpToError(const std::string& text) {
    Json::Value jsonValue;
    Json::Reader jsonParser;
    try {
        // The overload for a string would copy the text.
        jsonParser.parse(text.data(), text.data() + text.size(), jsonValue,
                         /*collectComments=*/true);
    } catch (const Json::RuntimeError& error) {
        // Nesting too deep is a syntax error like any other. A failed malloc arrives as the same
        // type, and only the message tells them apart.
        if (!std::string_view(error.what()).starts_with("Exceeded stackLimit")) {
            throw;
        }
    }
    return jsonValue;
}

// Null if there is no such member. JsonCpp's own look-up throws on a value that is no object.
const Json::Value& member(const Json::Value& value, const char* name) {
    return value.isObject() ? value[name] : Json::Value::nullSingleton();
}

}  // namespace

std::wstring getGooglePreferencesPath() {
    const std::wstring preferences = LR"(\Google\Chrome\User Data\Default\Preferences)";
    if (const auto local = findAppDataFolder(AppData::Local)) {
        return *local + preferences;
    }
    // Where Windows XP keeps the local folder: beside the roaming one.
    if (const auto roaming = findAppDataFolder(AppData::Roaming)) {
        const std::wstring userProfile = roaming->substr(0, roaming->rfind(L'\\'));
        return userProfile + LR"(\Local Settings\Application Data)" + preferences;
    }
    return {};
}

StartPageList GoogleInfo::getStartPages() const {
    const std::wstring googlePreferencesPath = getGooglePreferencesPath();
    const auto googlePreferences = readSettingsFile(googlePreferencesPath);
    if (!googlePreferences) {
        return {};
    }

    const Json::Value jsonValue = parseUpToError(*googlePreferences);
    const Json::Value& urls = member(member(jsonValue, "session"), "urls_to_restore_on_startup");
    if (!urls.isArray()) {
        return {};
    }

    StartPageList result;
    for (const Json::Value& url : urls) {
        if (url.isString()) {
            result.emplace_back(url.asCString());  // A page ends at its first NUL.
        }
    }
    return result;
}

}  // namespace surfolio
