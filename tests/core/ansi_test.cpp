#include "host/stack.h"
#include "host/variables.h"
#include "tests/core/host_fixture.h"

using namespace surfolio;
using namespace test;

namespace {

constexpr int room = 6;

// The ANSI text that the plug-in gets for the host's text, from the stack and a variable alike.
std::string toAnsi(const wchar_t* text) {
    RecordedHost host(room);
    host.push(text);
    setUserVariable(0, text);

    std::string fromStack(room + 1, '#');
    std::string fromVariable = fromStack;
    CHECK(popStringAnsi(fromStack.data()) == 0);
    getUserVariableAnsi(0, fromVariable.data());
    CHECK(fromStack == fromVariable);
    CHECK(fromStack.back() == '#');
    return fromStack.substr(0, fromStack.find('\0'));
}

// The text that the host gets for the plug-in's ANSI text, on the stack and in a variable alike.
std::wstring fromAnsi(const char* text) {
    RecordedHost host(room);
    pushStringAnsi(text);
    setUserVariableAnsi(0, text);
    CHECK(host.pop() == std::wstring(host.variables()));
    CHECK(host.variables()[room] == 0);
    return host.variables();
}

}  // namespace

TEST_CASE("ASCII text passes through the ANSI code page, cut to the room") {
    CHECK(toAnsi(L"12345") == "12345");
    CHECK(fromAnsi("").empty());
    CHECK(fromAnsi("12345") == L"12345");
    CHECK(fromAnsi("123456") == L"12345");
}

TEST_CASE("a two-byte character is never split" * doctest::test_suite("code page 932")) {
    REQUIRE(GetACP() == 932);
    // Both bytes of U+FF1D look like lead bytes.
    CHECK(toAnsi(L"a\uFF1D\uFF1D") == "a\x81\x81\x81\x81");
    CHECK(toAnsi(L"a\uFF1D\uFF1Dz") == "a\x81\x81\x81\x81");
    CHECK(toAnsi(L"\uFF1D\uFF1D\uFF1Dz") == "\x81\x81\x81\x81");
    CHECK(fromAnsi("1234\x82\xA0\x82\xA2") == L"1234\u3042");
}

TEST_CASE("a surrogate pair is never split" * doctest::test_suite("code page 65001")) {
    REQUIRE(GetACP() == CP_UTF8);
    CHECK(toAnsi(L"1\U0001F30Az") == "1\xF0\x9F\x8C\x8A");
    CHECK(toAnsi(L"12\U0001F30A") == "12");
    CHECK(fromAnsi("123\xF0\x9F\x8C\x8Az") == L"123\U0001F30A");
    CHECK(fromAnsi("1234\xF0\x9F\x8C\x8A") == L"1234");
}
