#include "plugin/default_browser.h"

#include <string_view>
#include <utility>

#include "platform/registry.h"
#include "text/ascii.h"

namespace surfolio {

// A name counts anywhere in the command, since a browser that starts through a launcher is known
// only by its folder. Where several occur, the first in this list wins.
constexpr std::pair<std::wstring_view, BrowserKind> browserNames[] = {
    {L"chrome", BrowserKind::Chrome},
    {L"opera", BrowserKind::Opera},
    {L"iexplore", BrowserKind::InternetExplorer},
    {L"firefox", BrowserKind::Firefox},
};

BrowserKind detectDefaultBrowser() {
    auto command =
        readRegistryString(HKEY_CLASSES_ROOT, LR"(http\shell\open\command)", L"", KEY_READ);
    if (!command) {
        return BrowserKind::Unknown;
    }
    lowerCaseAscii(*command);
    for (const auto& [name, kind] : browserNames) {
        if (command->find(name) != std::wstring::npos) {
            return kind;
        }
    }
    return BrowserKind::Unknown;
}

}  // namespace surfolio
