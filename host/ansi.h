// Copies between UTF-16 and the ANSI code page. Both leave a zero-terminated text within room
// elements of dst (at least one); a text that does not fit is cut after a whole character.

#pragma once

namespace surfolio {

void copyToAnsi(char* dst, const wchar_t* src, int room);
void copyFromAnsi(wchar_t* dst, const char* src, int room);

}  // namespace surfolio
