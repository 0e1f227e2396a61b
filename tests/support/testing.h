// doctest, taught to print the values that these tests compare.

#pragma once

#include <doctest/doctest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

template <>
struct doctest::StringMaker<std::wstring> {
    static String convert(const std::wstring& text) {
        std::string shown;
        for (const wchar_t unit : text) {
            char piece[8];
            std::snprintf(piece, sizeof piece, unit >= L' ' && unit <= L'~' ? "%c" : "\\u%04X",
                          unit);
            shown += piece;
        }
        return shown.c_str();
    }
};

template <class T>
struct doctest::StringMaker<std::vector<T>> {
    static String convert(const std::vector<T>& items) {
        String shown = "{";
        for (const T& item : items) {
            shown += String(" \"") + toString(item) + "\"";
        }
        return shown + " }";
    }
};
