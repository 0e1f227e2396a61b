// What the host calls. An export takes its inputs from the host's stack and answers with exactly
// one push; its first argument means nothing to us.

#include <cstdint>

#include "host/numbers.h"
#include "host/parameters.h"
#include "plugin/default_browser.h"

namespace surfolio {
namespace {

// The frame of every export: pushes what question returns, or fallback if it throws.
template <class Answer>
void serve(int hostStringSize, wchar_t* hostVariables, StackEntry** hostStackTop,
           Answer (*question)(), Answer fallback) noexcept {
    stringSize = hostStringSize;
    stackTop = hostStackTop;
    userVariables = hostVariables;

    Answer answer = fallback;
    try {
        answer = question();
    } catch (...) {
        // Memory ran out. The host could not catch this, and has no other way to hear of it.
    }
    pushInt(static_cast<std::int32_t>(answer));
}

}  // namespace

// ( -- kind )
extern "C" void __cdecl getDefaultBrowser(void*, int size, wchar_t* variables, StackEntry** top) {
    serve(size, variables, top, detectDefaultBrowser, BrowserKind::Unknown);
}

}  // namespace surfolio
