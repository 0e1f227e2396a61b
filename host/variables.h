// The host's 25 user variables, numbered from 0. With any other index, or a null src, these
// functions touch nothing.

#pragma once

namespace surfolio {

// The variable in place, with room for stringSize units; null if there is no such variable.
wchar_t* getUserVariable(int index);

// Store src, cut to stringSize - 1 units.
void setUserVariable(int index, const wchar_t* src);
void setUserVariableAnsi(int index, const char* src);

// Copy the variable into dst, which has room for stringSize elements.
void copyUserVariable(int index, wchar_t* dst);
void getUserVariableAnsi(int index, char* dst);

}  // namespace surfolio
