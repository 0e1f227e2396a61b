#include "platform/settings_file.h"

#include <algorithm>

#include "tests/support/scratch_folders.h"
#include "tests/support/testing.h"

using namespace std::literals;
using namespace surfolio;
using namespace test;

namespace {

DWORD readableBytes;

// A disk that delivers readableBytes and then fails.
BOOL WINAPI readUntilBadSector(HANDLE file, void* buffer, DWORD size, DWORD* read, OVERLAPPED* at) {
    if (readableBytes == 0) {
        SetLastError(ERROR_CRC);
        return FALSE;
    }
    const BOOL result = ReadFile(file, buffer, std::min(size, readableBytes), read, at);
    readableBytes -= *read;
    return result;
}

std::string repeat(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) {
        text += piece;
    }
    return text;
}

}  // namespace

TEST_CASE_FIXTURE(ScratchFolders, "a settings file is read whole, in text mode") {
    const struct {
        std::string what;
        std::string bytes;
        std::string text;
    } rows[] = {
        {"an empty file", "", ""},
        {"line ends", "a\r\nb\rc\r\r\nd\n\r", "a\nb\rc\r\nd\n\r"},
        {"no decoding", "\xEF\xBB\xBF\0\xFF"s, "\xEF\xBB\xBF\0\xFF"s},
        {"0x1A ends it", "a\x1A" + repeat("z", 50'000), "a"},
        {"CRs on the buffers' edges", repeat("a\r\n\rb", 30'000), repeat("a\n\rb", 30'000)},
    };
    for (const auto& row : rows) {
        CAPTURE(row.what);
        writeFile(chromeFile(), row.bytes);
        CHECK((readSettingsFile(chromeFile()) == row.text));
    }
}

TEST_CASE_FIXTURE(ScratchFolders, "no path, no file and a folder give no text") {
    CHECK(!readSettingsFile(L""));
    CHECK(!readSettingsFile(chromeFile()));
    std::filesystem::create_directories(chromeFile());
    CHECK(!readSettingsFile(chromeFile()));
}

TEST_CASE_FIXTURE(ScratchFolders, "a file that a browser holds open is read if it is shared") {
    writeFile(chromeFile(), "text");
    for (const bool shared : {true, false}) {
        CAPTURE(shared);
        const HANDLE browser =
            CreateFileW(chromeFile().c_str(), GENERIC_READ | GENERIC_WRITE,
                        shared ? FILE_SHARE_READ : 0, nullptr, OPEN_EXISTING, 0, nullptr);
        REQUIRE(browser != INVALID_HANDLE_VALUE);
        CHECK(readSettingsFile(chromeFile()).value_or("nothing") == (shared ? "text" : "nothing"));
        CloseHandle(browser);
    }
}

TEST_CASE_FIXTURE(ScratchFolders, "a read that fails midway gives the text until then") {
    writeFile(chromeFile(), repeat("x", 50'000));
    readableBytes = 20'000;
    const ImportPatch patch(GetModuleHandleW(L"msvcrt.dll"), "ReadFile", readUntilBadSector);

    // How much of the failed chunk arrives is up to the C run-time.
    const std::string text = readSettingsFile(chromeFile()).value();
    CHECK(!text.empty());
    CHECK(repeat("x", 20'000).starts_with(text));
}
