// What the host calls. An export takes its inputs from the host's stack and answers with exactly
// one push; its first argument means nothing to us.

#include <cstdint>
#include <memory>

#include "host/numbers.h"
#include "host/parameters.h"
#include "host/stack.h"
#include "plugin/browser_kind.h"
#include "plugin/default_browser.h"
#include "readers/firefox_info.h"
#include "readers/google_info.h"
#include "readers/internet_explorer_info.h"
#include "readers/opera_info.h"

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

// Null for every code but the four browsers'.
std::unique_ptr<Surfolio> createReader(BrowserKind kind) {
    switch (kind) {
        case BrowserKind::Chrome:
            return std::make_unique<GoogleInfo>();
        case BrowserKind::Firefox:
            return std::make_unique<FirefoxInfo>();
        case BrowserKind::InternetExplorer:
            return std::make_unique<InternetExplorerInfo>();
        case BrowserKind::Opera:
            return std::make_unique<OperaInfo>();
        default:
            return nullptr;
    }
}

bool searchStartPages() {
    // Both inputs leave the stack before anything can throw.
    constexpr int substringRoom = 256;
    wchar_t substring[substringRoom];
    if (popStringLimited(substring, substringRoom) != popped) {
        return false;
    }
    const auto kind = static_cast<BrowserKind>(popInt());  // Missing or no number: 0, Chrome.

    const auto reader = createReader(kind);
    return reader && reader->findSubstring(substring);
}

}  // namespace

// Pops nothing. Pushes the BrowserKind of the program that opens web links.
extern "C" void __cdecl getDefaultBrowser(void*, int size, wchar_t* variables, StackEntry** top) {
    serve(size, variables, top, detectDefaultBrowser, BrowserKind::Unknown);
}

// Pops a text, then a BrowserKind.
// Pushes 1 if a start page of that browser contains the text, else 0.
extern "C" void __cdecl findSubstringStartpage(void*, int size, wchar_t* variables,
                                               StackEntry** top) {
    serve(size, variables, top, searchStartPages, false);
}

}  // namespace surfolio
