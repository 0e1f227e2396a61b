// Times whole calls of findSubstringStartpage on large settings files, with the wanted line last,
// against the least that any reader would have to do: the baseline.

#include <malloc.h>

#include <json/reader.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "examples/installer.h"
#include "tests/support/imports.h"
#include "tests/support/scratch_folders.h"

namespace fs = std::filesystem;

namespace {

struct Browser {
    const char* name;
    const wchar_t* kind;
    fs::path file;
    void (*baseline)(const fs::path&);
    const char* head;
    const char* filler;  // A format for the lines between head and tail, given their number.
    const char* tail;
};

std::string makeSettings(const Browser& browser, std::size_t size) {
    std::string text = browser.head;
    for (int number = 0; text.size() < size; ++number) {
        char line[128];
        std::snprintf(line, sizeof line, browser.filler, number);
        text.append(line).append("\r\n");
    }
    return text + browser.tail;
}

std::string readInTextMode(const fs::path& path) {
    std::string text(static_cast<std::size_t>(fs::file_size(path)), '\0');
    std::FILE* const file = _wfopen(path.c_str(), L"rt");
    if (!file) {
        throw std::runtime_error("the settings file does not open");
    }
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    return text;
}

void bareRead(const fs::path& path) {
    readInTextMode(path);
}

void bareReadAndParse(const fs::path& path) {
    const std::string text = readInTextMode(path);
    Json::Value root;
    if (!Json::Reader().parse(text.data(), text.data() + text.size(), root, true)) {
        throw std::runtime_error("the settings file does not parse");
    }
}

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The most bytes that module holds at once during work.
template <class Work>
double peakBytesOf(HMODULE module, Work work) {
    static double held;
    static double peak;
    held = peak = 0;
    const test::ImportPatch onMalloc(
        module, "malloc", +[](std::size_t size) {
            held += size;
            peak = std::max(peak, held);
            return std::malloc(size);
        });
    const test::ImportPatch onFree(
        module, "free", +[](void* block) {
            held -= block ? _msize(block) : 0;
            std::free(block);
        });
    work();
    return peak;
}

// Prints one row of the table, and returns the call's time per byte.
double measure(const example::Plugin& plugin, const Browser& browser, std::size_t size) {
    test::writeFile(browser.file, makeSettings(browser, size));
    const auto baseline = [&] { browser.baseline(browser.file); };
    const auto call = [&] {
        example::Installer installer;
        installer.push(browser.kind);
        installer.push(L"wanted");
        installer.call(plugin, "findSubstringStartpage");
        if (installer.pop() != L"1") {
            throw std::runtime_error("the DLL did not find the page");
        }
    };

    // By turns, so that both meet the same noise; the best run has met the least.
    double callTime = millisecondsOf(call);
    double baselineTime = millisecondsOf(baseline);
    for (int run = 1; run < 15; ++run) {
        callTime = std::min(callTime, millisecondsOf(call));
        baselineTime = std::min(baselineTime, millisecondsOf(baseline));
    }
    std::printf("%-8s %7.1f %9.1f %12.1f %7.2f %11.2f\n", browser.name, size / 1e6, callTime,
                baselineTime, callTime / baselineTime, peakBytesOf(plugin.module(), call) / size);
    return callTime / size;
}

}  // namespace

int wmain(int argc, wchar_t** argv) try {
    if (argc != 2) {
        std::fputs("usage: call_benchmark Surfolio.dll\n", stderr);
        return 2;
    }
    const example::Plugin plugin(argv[1]);
    const test::ScratchFolders folders(plugin.module());
    const Browser browsers[] = {
        {"Chrome", L"0", folders.chromeFile(), bareReadAndParse, "{",
         R"("https://site%d.example.org:443,*": {"last_visit": "13350000000000000", "score": 12},)",
         R"("session": {"urls_to_restore_on_startup": ["https://wanted.example/"]}})"},
        {"Firefox", L"1", folders.firefoxFile(), bareRead, "",
         R"(user_pref("browser.setting.number%d", "https://example.org/");)",
         R"(user_pref("browser.startup.homepage", "https://wanted.example/");)"},
        {"Opera", L"3", folders.operaFile(), bareRead, "", "History Entry %d=https://example.org/",
         "Home URL=https://wanted.example/"},
    };

    std::puts("Baseline: a bare text-mode read; for Chrome, JsonCpp's parse as well.");
    std::puts("browser  file MB   call ms  baseline ms   ratio   peak/file");
    for (const Browser& browser : browsers) {
        const double small = measure(plugin, browser, 400'000);
        const double large = measure(plugin, browser, 4'000'000);
        std::printf("%-8s time per byte, 4 MB against 0.4 MB: %.2f\n", "", large / small);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "call_benchmark: %s\n", error.what());
    return 1;
}
