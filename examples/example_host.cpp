// Loads Surfolio.dll as an installer would and prints its answers: the default browser, and then
// for each KIND and TEXT whether that browser's start pages contain the text.

#include <cstdio>
#include <exception>

#include "examples/installer.h"

int wmain(int argc, wchar_t** argv) try {
    if (argc < 2 || argc % 2 != 0) {
        std::fputs("usage: example_host Surfolio.dll [KIND TEXT]...\n", stderr);
        return 2;
    }
    const example::Plugin plugin(argv[1]);
    example::Installer installer;

    installer.call(plugin, "getDefaultBrowser");
    std::printf("getDefaultBrowser -> %ls\n", installer.pop().c_str());

    for (int i = 2; i < argc; i += 2) {
        const wchar_t* const kind = argv[i];
        const wchar_t* const text = argv[i + 1];
        installer.push(kind);
        installer.push(text);
        installer.call(plugin, "findSubstringStartpage");
        std::printf("findSubstringStartpage %ls \"%ls\" -> %ls\n", kind, text,
                    installer.pop().c_str());
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "example_host: %s\n", error.what());
    return 1;
}
