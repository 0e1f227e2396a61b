#include "readers/firefox_info.h"
#include "tests/support/scratch_folders.h"
#include "tests/support/testing.h"

using namespace std::literals;
using namespace surfolio;
using namespace test;

namespace {

const std::string key = R"(user_pref("browser.startup.homepage")";

std::string lineFor(const std::string& page) {
    return key + ", \"" + page + "\");\n";
}

int searchCount;

HANDLE WINAPI countSearch(const wchar_t*, FINDEX_INFO_LEVELS, void*, FINDEX_SEARCH_OPS, void*,
                          DWORD) {
    ++searchCount;
    return INVALID_HANDLE_VALUE;
}

}  // namespace

TEST_CASE_FIXTURE(ScratchFolders, "Firefox's page is cut from the first line that holds the key") {
    const struct {
        std::string what;
        std::string file;
        StartPageList pages;
    } rows[] = {
        {"among other lines",
         "user_pref(\"a\", \"b\");\n\n" + lineFor("One") + lineFor("two"),
         {"One"}},
        {"neither split nor decoded", lineFor(R"(a|b\"c)"), {R"(a|b\"c)"}},
        {"an empty value", lineFor(""), {""}},
        {"a value that holds );", lineFor("f();g"), {"f();g"}},
        {"no closing, CR LF", key + ", \"a\" x\r\nnext();", {"a\" x"}},
        {"cut off", key + ", \"ht", {"ht"}},
        {"a closing right at the start", key + ", \");", {");"}},
        {"a closing only before the start", "f(); " + key + ", \"a", {"a"}},
        {"a separator before the key", "f(1, \"x\" " + lineFor("a"), {"x\" " + key + ", \"a"}},
        {"a NUL is an ordinary byte", "\0\n"s + lineFor("a\0b"s), {"a\0b"s}},
        {"no separator", key + ",\"a\");\n" + lineFor("later"), {}},
        {"a longer key", R"(user_pref("browser.startup.homepage_override", "a");)", {}},
        {"a key in another case", R"(user_pref("Browser.startup.homepage", "a");)", {}},
    };
    for (const auto& row : rows) {
        CAPTURE(row.what);
        writeFile(firefoxFile(), row.file);
        CHECK(FirefoxInfo().getStartPages() == row.pages);
    }
}

TEST_CASE_FIXTURE(ScratchFolders, "the first Firefox profile whose script opens decides") {
    const FirefoxInfo firefox;
    CHECK(firefox.getStartPages().empty());

    writeFile(firefoxFile(L"a").parent_path(), "a file, not a profile");
    std::filesystem::create_directories(firefoxFile(L"b").parent_path());
    std::filesystem::create_directories(firefoxFile(L"c"));
    CHECK(firefox.getStartPages().empty());

    writeFile(firefoxFile(L"e \u6CE2"), lineFor("e"));
    CHECK(firefox.getStartPages() == StartPageList{"e"});

    writeFile(firefoxFile(L"d"), "");
    CHECK(firefox.getStartPages().empty());

    writeFile(firefoxFile(L".."), lineFor("above"));
    CHECK(firefox.getStartPages() == StartPageList{"above"});

    writeFile(firefoxFile(L"."), lineFor("within"));
    CHECK(firefox.getStartPages() == StartPageList{"within"});
}

TEST_CASE_FIXTURE(ScratchFolders, "without a roaming folder, no folder is searched for Firefox") {
    const ImportPatch patch(thisProgram(), "FindFirstFileExW", countSearch);
    setAnswers(L"local", {});
    CHECK(FirefoxInfo().getStartPages().empty());
    CHECK(searchCount == 0);
}
