#include "readers/opera_info.h"
#include "tests/support/scratch_folders.h"
#include "tests/support/scratch_registry.h"
#include "tests/support/testing.h"

using namespace surfolio;
using namespace test;

TEST_CASE_FIXTURE(ScratchFolders, "Opera's page is cut from the first line that holds home url") {
    const struct {
        std::string what;
        std::string file;
        StartPageList pages;
    } rows[] = {
        {"among other lines", "A=b\r\nHome URL=One\r\nHome URL=two\r\n", {"one"}},
        {"untrimmed, to the line's end", "HOME URL = a=\xC4\rb ", {" a=\xC4\rb "}},
        {"an empty value", "Home URL=\nA=b", {""}},
        {"no equals sign", "A=b\n; My Home URL\nHome URL=c", {"; my home url"}},
        {"the words in a value", "Title=Home URL=a", {"home url=a"}},
        {"the words on two lines", "Home\nURL=a", {}},
        {"UTF-16", utf16(L"Home URL=a"), {}},
        {"an empty file", "", {}},
    };
    for (const auto& row : rows) {
        CAPTURE(row.what);
        writeFile(operaFile(), row.file);
        CHECK(OperaInfo().getStartPages() == row.pages);
    }
}

TEST_CASE_FIXTURE(ScratchFolders, "each Opera edition gives its page, whatever the other has") {
    const OperaInfo opera;
    CHECK(opera.getStartPages().empty());

    writeFile(operaFile(L"Opera x64"), "Home URL=64");
    CHECK(opera.getStartPages() == StartPageList{"64"});

    writeFile(operaFile(), "[User Prefs]");
    CHECK(opera.getStartPages() == StartPageList{"64"});

    writeFile(operaFile(), "Home URL=32");
    CHECK(opera.getStartPages() == StartPageList{"32", "64"});

    setAnswers(L"local", {});
    CHECK(getOperaPreferencesFilePaths().empty());
}
