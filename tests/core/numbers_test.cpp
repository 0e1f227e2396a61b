#include "host/numbers.h"

#include "tests/core/host_fixture.h"

using namespace surfolio;
using namespace test;

TEST_CASE("each parser reads as much of a text as its grammar allows") {
    const struct {
        std::wstring text;
        std::int32_t asInt;
        std::uint32_t asUnsigned;
        std::int32_t asIntOr;
    } rows[] = {
        {L"", 0, 0, 0},
        {L"-", 0, 0, 0},
        {L"+5", 0, 0, 0},
        {L" 5", 0, 0, 0},
        {L"\u0135", 0, 0, 0},  // Its low byte is the digit 5.
        {L"42abc", 42, 42, 42},
        {L"-012", -12, 0, -12},
        {L"-0x10", 0, 0, 0},
        {L"010", 8, 10, 8},
        {L"0178", 15, 178, 15},
        {L"089", 89, 89, 89},
        {L"0x", 0, 0, 0},
        {L"0XaFg", 175, 0, 175},
        {L"2147483648", INT32_MIN, 2147483648, INT32_MIN},
        {L"4294967297", 1, 1, 1},
        {L"-2147483648", INT32_MIN, 0, INT32_MIN},
        {L"-2147483649", INT32_MAX, 0, INT32_MAX},
        {L"0x123456789", 0x23456789, 0, 0x23456789},
        {L"037777777777", -1, 3418039409, -1},
        {L"1|0x10|010", 1, 1, 25},
        {L"|5||6|", 0, 0, 7},
        {L"-4|1", -4, 0, -3},
        {L"1 | 2", 1, 1, 1},
    };
    for (const auto& row : rows) {
        CAPTURE(row.text);
        CHECK(parseInt(row.text.c_str()) == row.asInt);
        CHECK(parseUnsigned(row.text.c_str()) == row.asUnsigned);
        CHECK(parseIntOr(row.text.c_str()) == row.asIntOr);
    }
}

TEST_CASE("a number pop takes one entry and reads 127 units of it") {
    RecordedHost host(1024);
    const std::wstring zeros(126, L'0');
    pushAll(host, {zeros + L"07", zeros + L"7", L"1|2", L"1|2"});
    CHECK(popInt() == 1);
    CHECK(popIntOr() == 3);
    CHECK(popInt() == 7);
    CHECK(popInt() == 0);
    REQUIRE(popAll(host).empty());
    CHECK(popInt() == 0);
}

TEST_CASE("numbers are pushed in signed decimal") {
    RecordedHost host(12);
    for (const std::int32_t value : {0, -5, INT32_MAX, INT32_MIN}) {
        pushInt(value);
    }
    CHECK(popAll(host) == Stack{L"0", L"-5", L"2147483647", L"-2147483648"});
}
