#include "host/variables.h"

#include "tests/core/host_fixture.h"

using namespace std::literals;
using namespace surfolio;
using namespace test;

TEST_CASE("the variables lie one string size apart") {
    RecordedHost host(4);
    CHECK(getUserVariable(0) == host.variables());
    CHECK(getUserVariable(24) == host.variables() + 96);
}

TEST_CASE("a stored text is cut to its variable and spares the neighbours") {
    RecordedHost host(4);
    setUserVariable(2, L"two");
    setUserVariable(4, L"for");
    SUBCASE("UTF-16") {
        setUserVariable(3, L"too long");
    }
    SUBCASE("ANSI") {
        setUserVariableAnsi(3, "too long");
    }
    CHECK(std::wstring(host.variables() + 8, 12) == L"two\0too\0for\0"s);

    wchar_t copy[4];
    copyUserVariable(3, copy);
    CHECK(copy == L"too"s);
}

TEST_CASE("a wrong index or a null source touches nothing") {
    RecordedHost host(4);
    setUserVariable(0, L"old");
    const std::wstring before(host.variables(), 100);
    setUserVariable(0, nullptr);
    setUserVariableAnsi(0, nullptr);

    for (const int index : {-1, 25}) {
        CAPTURE(index);
        CHECK(!getUserVariable(index));
        setUserVariable(index, L"new");
        setUserVariableAnsi(index, "new");

        wchar_t wide[4] = L"dst";
        char narrow[4] = "dst";
        copyUserVariable(index, wide);
        getUserVariableAnsi(index, narrow);
        CHECK(wide == L"dst"s);
        CHECK(narrow == "dst"s);
    }
    CHECK(std::wstring(host.variables(), 100) == before);
}
