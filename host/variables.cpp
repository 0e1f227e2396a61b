#include "host/variables.h"

#include <windows.h>

#include "host/ansi.h"
#include "host/parameters.h"

namespace surfolio {

constexpr int userVariableCount = 25;

wchar_t* getUserVariable(int index) {
    return index >= 0 && index < userVariableCount ? userVariables + index * stringSize : nullptr;
}

void setUserVariable(int index, const wchar_t* src) {
    if (wchar_t* slot = getUserVariable(index); slot && src) {
        lstrcpynW(slot, src, stringSize);
    }
}

void setUserVariableAnsi(int index, const char* src) {
    if (wchar_t* slot = getUserVariable(index); slot && src) {
        copyFromAnsi(slot, src, stringSize);
    }
}

void copyUserVariable(int index, wchar_t* dst) {
    if (const wchar_t* slot = getUserVariable(index)) {
        lstrcpyW(dst, slot);
    }
}

void getUserVariableAnsi(int index, char* dst) {
    if (const wchar_t* slot = getUserVariable(index)) {
        copyToAnsi(dst, slot, stringSize);
    }
}

}  // namespace surfolio
