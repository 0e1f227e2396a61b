#include <utility>

#include "readers/surfolio.h"
#include "tests/support/testing.h"

using namespace std::literals;
using namespace surfolio;

namespace {

class FixedPages final : public Surfolio {
public:
    explicit FixedPages(StartPageList pages) : pages_(std::move(pages)) {}
    StartPageList getStartPages() const override { return pages_; }

private:
    StartPageList pages_;
};

}  // namespace

TEST_CASE("the search finds a text in any one page, ignoring the case of A to Z only") {
    const struct {
        std::string what;
        StartPageList pages;
        std::wstring text;
        bool found;
    } rows[] = {
        {"no page", {}, L"", false},
        {"an empty text in an empty page", {""}, L"", true},
        {"capitals on either side", {"http://AZaz.org"}, L"azAZ", true},
        {"the second page", {"first", "second"}, L"econ", true},
        {"across two pages", {"first", "second"}, L"firstsecond", false},
        {"the unit before A", {"`"}, L"@", false},
        {"the unit after Z", {"{"}, L"[", false},
        {"other letters keep their case", {"\xE4"}, L"\u00C4", false},
        {"ISO 8859-1", {"caf\xE9\xFF"}, L"\u00E9\u00FF", true},
        {"not UTF-8", {"caf\xC3\xA9"}, L"caf\u00E9", false},
        {"a unit above U+00FF", {"a? aa a\x01"}, L"a\u0161", false},
        {"a page goes on after a NUL", {"one\0two"s}, L"two", true},
        {"a text ends at a NUL", {"one"}, L"one\0two"s, true},
        {"a long text is cut", {std::string(9999, 'a')}, std::wstring(9999, L'a') + L"b", true},
    };
    for (const auto& row : rows) {
        CAPTURE(row.what);
        CHECK(FixedPages(row.pages).findSubstring(row.text) == row.found);
    }
}
