// The DLL as a guest: it never takes its host down, and leaves nothing behind.

#include <cstdlib>

#include "tests/dll/dll_fixture.h"
#include "tests/support/imports.h"
#include "tests/support/resources.h"

using namespace test;

namespace {

struct Question {
    std::string what;
    const char* function;
    Stack inputs;
    std::wstring answer;    // With the browsers installed.
    std::wstring fallback;  // When memory runs out.
};

const Question questions[] = {
    {"the default browser", "getDefaultBrowser", {}, L"3", L"4"},
    {"Chrome", "findSubstringStartpage", {L"0", L"https://chrome.example"}, L"1", L"0"},
    {"Firefox", "findSubstringStartpage", {L"1", L"https://firefox.example"}, L"1", L"0"},
    {"Internet Explorer",
     "findSubstringStartpage",
     {L"2", L"https://explorer.example"},
     L"1",
     L"0"},
    {"Opera", "findSubstringStartpage", {L"3", L"https://opera.example"}, L"1", L"0"},
};

// While it lives, a module gets so many allocations and no more.
class Ration {
public:
    Ration(HMODULE module, int allocations)
        : malloc_(module, "malloc", rationedMalloc),
          calloc_(module, "calloc", rationedCalloc),
          realloc_(module, "realloc", rationedRealloc) {
        left = allocations;
    }

    static bool ranOut() { return left < 0; }

private:
    static void* rationedMalloc(std::size_t size) {
        return --left < 0 ? nullptr : std::malloc(size);
    }

    static void* rationedCalloc(std::size_t count, std::size_t size) {
        return --left < 0 ? nullptr : std::calloc(count, size);
    }

    static void* rationedRealloc(void* block, std::size_t size) {
        return --left < 0 ? nullptr : std::realloc(block, size);
    }

    static inline int left = 0;
    ImportPatch malloc_;
    ImportPatch calloc_;
    ImportPatch realloc_;
};

void askEverything(const LoadedDll& dll) {
    for (const Question& question : questions) {
        CAPTURE(question.what);
        CHECK(dll.call(question.function, question.inputs) == Stack{question.answer});
    }
}

// Makes the DLL throw and catch: JsonCpp gives up at 1,000 levels.
void askAboutDeepNesting(const LoadedDll& dll, int levels) {
    std::string text = R"({"session": {"urls_to_restore_on_startup": ["chrome", )";
    for (int level = 0; level < levels; level += 2) {
        text += R"([{"a":)";
    }
    writeFile(dll.chromeFile(), text);
    CHECK(dll.call("findSubstringStartpage", {L"0", L"chrome"}) == Stack{L"1"});
}

constexpr int runs = 10;

// What that many runs of work leave behind, once a first run has filled the system's caches.
template <class Work>
Resources leftBehindBy(Work work) {
    work();
    const Resources before = resourcesInUse();
    for (int run = 0; run < runs; ++run) {
        work();
    }
    const Resources after = resourcesInUse();
    return {after.heapBytes - before.heapBytes, after.handles - before.handles,
            after.tlsSlots - before.tlsSlots};
}

}  // namespace

TEST_CASE("wherever memory runs out, the host gets one answer and nothing stays open") {
    for (const Question& question : questions) {
        CAPTURE(question.what);
        int allocations = 0;
        do {
            CAPTURE(allocations);
            // Loaded anew each time, so that what the run-time does only once fails too.
            LoadedDll dll;
            dll.installBrowsers();
            const int handles = resourcesInUse().handles;

            const Ration ration(dll.module(), allocations++);
            const Stack stack = dll.call(question.function, question.inputs);
            if (stack != Stack{question.answer}) {
                CHECK(Ration::ranOut());
                CHECK(stack == Stack{question.fallback});
            }
            CHECK(resourcesInUse().handles == handles);
        } while (Ration::ranOut());
        CHECK(allocations > 1);
    }
}

TEST_CASE_FIXTURE(LoadedDll, "repeated calls leave nothing behind") {
    const Resources left = leftBehindBy([this] {
        installBrowsers();
        askEverything(*this);
        askAboutDeepNesting(*this, 1000);
    });
    CHECK(left.heapBytes == 0);
    CHECK(left.handles == 0);
    CHECK(left.tlsSlots == 0);
}

TEST_CASE("loading, calling and unloading leaves only two locks of the run-time's") {
    const Resources left = leftBehindBy([] {
        LoadedDll dll;
        dll.installBrowsers();
        askEverything(dll);
        askAboutDeepNesting(dll, 1000);
    });
    REQUIRE(!GetModuleHandleW(dllName));
    CHECK(left.heapBytes == 0);
    CHECK(left.handles <= 2 * runs);
    CHECK(left.tlsSlots == 0);
}

TEST_CASE_FIXTURE(LoadedDll, "a million levels of JSON nesting do not overflow the stack") {
    askAboutDeepNesting(*this, 1'000'000);
}

TEST_CASE("a shared libgcc in the host's process does not keep the DLL from catching") {
    const example::Plugin libgcc(LR"(tests\libgcc_s_dw2-1.dll)");
    askAboutDeepNesting(LoadedDll(), 1000);
}
