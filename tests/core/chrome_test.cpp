#include <cstdlib>

#include "readers/google_info.h"
#include "tests/support/scratch_folders.h"
#include "tests/support/testing.h"

using namespace std::literals;
using namespace surfolio;
using namespace test;

namespace {

// A document up to the place where the list of pages begins.
const std::string head = R"({"session": {"urls_to_restore_on_startup": )";

constexpr std::size_t longPage = 5000;

// Refuses the block in which JsonCpp stores a page of longPage bytes: length, text, terminator.
void* refuseLongPage(std::size_t size) {
    return size == sizeof(unsigned) + longPage + 1 ? nullptr : std::calloc(1, size);
}

}  // namespace

TEST_CASE_FIXTURE(ScratchFolders, "Chrome's file is in the local folder, else beside the roaming") {
    const std::wstring file = LR"(\Google\Chrome\User Data\Default\Preferences)";
    const std::wstring beside = LR"(\Local Settings\Application Data)" + file;
    const struct {
        std::optional<std::wstring> local;
        std::optional<std::wstring> roaming;
        std::wstring path;
    } rows[] = {
        {LR"(L:\local)", LR"(R:\user\data)", LR"(L:\local)" + file},
        {{}, LR"(R:\user\data)", LR"(R:\user)" + beside},
        {{}, LR"(R:\user\data\)", LR"(R:\user\data)" + beside},
        {{}, L"data", L"data" + beside},
        {{}, {}, L""},
    };
    for (const auto& row : rows) {
        setAnswers(row.local, row.roaming);
        CHECK(getGooglePreferencesPath() == row.path);
    }
}

TEST_CASE_FIXTURE(ScratchFolders, "Chrome's pages are the list's strings, up to any syntax error") {
    CHECK(GoogleInfo().getStartPages().empty());

    const struct {
        std::string what;
        std::string file;
        StartPageList pages;
    } rows[] = {
        {"in order, as they are", head + R"([" B", "", "a", "a"]}})", {" B", "", "a", "a"}},
        {"other elements",
         head + R"(["a", 1.5, null, true, ["x"], {"y": "z"}, "b"]}})",
         {"a", "b"}},
        {"escapes", head + R"(["\/\u00e9\ud83c\udf0a"]}})", {"/\xC3\xA9\xF0\x9F\x8C\x8A"}},
        {"an escaped NUL", head + R"(["a\u0000b"]}})", {"a"}},
        {"comments and trailing text", "// x\n" + head + "/* y */ [\"a\"] // z\n}} @", {"a"}},
        {"the later session", head + R"(["a", "b"]}, )" + head.substr(1) + R"(["c"]}})", {"c"}},
        {"cut after a string", head + R"(["a", "b")", {"a", "b"}},
        {"cut inside a string", head + R"(["a", "b)", {"a"}},
        {"an error in the list", head + R"(["a", @, "b"]}})", {"a"}},
        {"nesting too deep", head + R"(["a", )" + std::string(1000, '['), {"a"}},
        {"an error ahead of the session", R"({"x": @, )" + head.substr(1) + R"(["a"]}})", {}},
        {"a byte-order mark", "\xEF\xBB\xBF" + head + R"(["a"]}})", {}},
        {"an empty file", "", {}},
        {"garbage", "\xFF\0{\"\x80"s, {}},
        {"a root that is no object", R"(["session"])", {}},
        {"a session that is no object", R"({"session": "a"})", {}},
        {"a list that is no array", head + R"({"0": "a"}}})", {}},
        {"a name in another case", R"({"Session": {"urls_to_restore_on_startup": ["a"]}})", {}},
    };
    for (const auto& row : rows) {
        CAPTURE(row.what);
        writeFile(chromeFile(), row.file);
        CHECK(GoogleInfo().getStartPages() == row.pages);
    }
}

TEST_CASE_FIXTURE(ScratchFolders, "JsonCpp running out of memory is not taken for a syntax error") {
    writeFile(chromeFile(), head + R"(["a", ")" + std::string(longPage, 'b') + R"("]}})");
    const ImportPatch patch(thisProgram(), "malloc", refuseLongPage);
    CHECK_THROWS(GoogleInfo().getStartPages());
}
