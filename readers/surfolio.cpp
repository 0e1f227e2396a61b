#include "readers/surfolio.h"

#include "text/ascii.h"
#include "text/narrow.h"

namespace surfolio {

bool Surfolio::findSubstring(const wchar_t* substring) const {
    StartPageList startPages = getStartPages();

    std::wstring substringStr = substring;
    lowerCaseAscii(substringStr);
    const auto substringChar = toNarrow(substringStr);
    if (!substringChar) {
        return false;
    }

    for (std::string& page : startPages) {
        lowerCaseAscii(page);
        if (page.find(*substringChar) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool Surfolio::findSubstring(const std::wstring& substring) const {
    return findSubstring(substring.c_str());
}

}  // namespace surfolio
