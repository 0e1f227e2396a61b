#include "readers/internet_explorer_info.h"

#include <utility>

#include "platform/registry.h"
#include "text/narrow.h"

namespace surfolio {

StartPageList InternetExplorerInfo::getStartPages() const {
    // The 64-bit view, so that on 64-bit Windows we read what 64-bit programs read.
    const auto value =
        readRegistryString(HKEY_CURRENT_USER, LR"(Software\Microsoft\Internet Explorer\Main)",
                           L"Start Page", KEY_READ | KEY_WOW64_64KEY);

    StartPageList result;
    if (auto startPageChar = value ? toNarrow(*value) : std::nullopt) {
        result.push_back(std::move(*startPageChar));
    }
    return result;
}

}  // namespace surfolio
