#include "host/stack.h"

#include <cstring>

#include "tests/core/host_fixture.h"
#include "tests/support/imports.h"

using namespace std::literals;
using namespace surfolio;
using namespace test;

namespace {

std::vector<HGLOBAL> freedBlocks;

HGLOBAL WINAPI recordFree(HGLOBAL block) {
    freedBlocks.push_back(block);
    return nullptr;
}

HGLOBAL WINAPI failAllocation(UINT, SIZE_T) {
    return nullptr;
}

}  // namespace

TEST_CASE("pushes reach the host in order, cut to the string size") {
    RecordedHost host(8);
    pushString(L"");
    pushString(L"1234567");
    pushString(L"12345678");
    pushStringAnsi("ansi");
    CHECK(popAll(host) == Stack{L"", L"1234567", L"1234567", L"ansi"});
}

TEST_CASE("a pushed entry is laid out as the host expects, to the byte") {
    RecordedHost host(4);
    pushString(L"ab");
    void* const entry = *host.stackTop();
    CHECK(GlobalHandle(entry) == entry);
    REQUIRE(GlobalSize(entry) == 16);
    CHECK(std::memcmp(entry, "\0\0\0\0a\0b\0\0\0\0\0\0\0\0\0", 16) == 0);
}

TEST_CASE("a bounded pop takes the whole entry and writes only within its room") {
    const std::pair<int, std::wstring> rows[] = {
        {1, L"\0########"s},
        {4, L"123\0#####"s},
        {8, L"1234567\0#"s},
        {0, L"1234567\0#"s},
    };
    for (const auto& row : rows) {
        CAPTURE(row.first);
        RecordedHost host(8);
        pushAll(host, {L"below", L"1234567", L"1234567"});

        std::wstring wide(9, L'#');
        CHECK(popStringLimited(wide.data(), row.first) == 0);
        CHECK(wide == row.second);

        std::string narrow(9, '#');
        CHECK(popStringLimitedAnsi(narrow.data(), row.first) == 0);
        CHECK(std::wstring(narrow.begin(), narrow.end()) == row.second);

        CHECK(popAll(host) == Stack{L"below"});
    }
}

TEST_CASE("a pop frees the host's entry, also when it discards the text") {
    RecordedHost host(8);
    pushAll(host, {L"kept", L"dropped"});
    const std::vector<HGLOBAL> entries{*host.stackTop(), (*host.stackTop())->next};
    wchar_t text[8];
    {
        const ImportPatch patch(thisProgram(), "GlobalFree", recordFree);
        CHECK(popStringLimited(nullptr, 0) == 0);
        CHECK(popString(text) == 0);
    }
    CHECK(text == L"kept"s);
    CHECK(freedBlocks == entries);
    CHECK(popAll(host).empty());
}

TEST_CASE("with nothing to pop, dst stays as it was, or is emptied by an ANSI pop") {
    RecordedHost host(8);
    SUBCASE("an empty stack") {}
    SUBCASE("no stack, which drops pushes") {
        stackTop = nullptr;
        pushString(L"lost");
        pushStringAnsi("lost");
    }
    wchar_t wide[8] = L"before";
    CHECK(popString(wide) == 1);
    CHECK(popStringLimited(wide, 8) == 1);
    CHECK(wide == L"before"s);

    char narrow[8] = "before";
    CHECK(popStringAnsi(narrow) == 1);
    CHECK(narrow == ""s);
}

TEST_CASE("when GlobalAlloc fails, the stack stays as it was") {
    RecordedHost host(8);
    host.push(L"kept");
    const ImportPatch patch(thisProgram(), "GlobalAlloc", failAllocation);

    pushString(L"lost");
    pushStringAnsi("lost");
    char text[8] = "before";
    CHECK(popStringAnsi(text) == 1);
    CHECK(text == ""s);
    CHECK(popAll(host) == Stack{L"kept"});
}
