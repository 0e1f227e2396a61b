#pragma once

#include <string>
#include <vector>

namespace surfolio {

// One browser's start pages in the order of its settings: plain bytes, of no assumed encoding.
using StartPageList = std::vector<std::string>;

// A reader of one browser's start pages. It holds no state, and throws only for lack of memory.
class Surfolio {
public:
    virtual ~Surfolio() = default;

    // Reads the current user's settings afresh. What cannot be read shows as fewer pages, or none.
    virtual StartPageList getStartPages() const = 0;

    // Whether a start page contains the text up to its first NUL, ignoring the case of A to Z.
    // The text is compared as ISO 8859-1, so one with a unit above U+00FF is in no page.
    bool findSubstring(const wchar_t* substring) const;
    bool findSubstring(const std::wstring& substring) const;
};

}  // namespace surfolio
