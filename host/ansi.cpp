#include "host/ansi.h"

#include <windows.h>

#include <algorithm>

namespace surfolio {

void copyToAnsi(char* dst, const wchar_t* src, int room) {
    if (WideCharToMultiByte(CP_ACP, 0, src, -1, dst, room, nullptr, nullptr) != 0) {
        return;
    }
    // The bytes left behind may end in half a character, and in a multi-byte code page there is
    // no telling from the end. So start over, one character at a time.
    char* const last = dst + room - 1;
    while (*src != L'\0' && dst < last) {
        const int units = IS_SURROGATE_PAIR(src[0], src[1]) ? 2 : 1;
        const int bytes =
            WideCharToMultiByte(CP_ACP, 0, src, units, dst, last - dst, nullptr, nullptr);
        if (bytes == 0) {
            break;
        }
        src += units;
        dst += bytes;
    }
    *dst = '\0';
}

void copyFromAnsi(wchar_t* dst, const char* src, int room) {
    // A failed conversion does not say how far it got; the zeros mark the place.
    std::fill_n(dst, room, L'\0');
    if (MultiByteToWideChar(CP_ACP, 0, src, -1, dst, room) != 0) {
        return;
    }
    const bool splitsPair = room > 1 && IS_HIGH_SURROGATE(dst[room - 2]);
    dst[splitsPair ? room - 2 : room - 1] = L'\0';
}

}  // namespace surfolio
