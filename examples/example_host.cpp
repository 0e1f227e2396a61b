// Loads Surfolio.dll as an installer would and prints its answers.

#include <cstdio>
#include <exception>

#include "examples/installer.h"

int wmain(int argc, wchar_t** argv) try {
    if (argc != 2) {
        std::fputs("usage: example_host Surfolio.dll\n", stderr);
        return 2;
    }
    const example::Plugin plugin(argv[1]);
    example::Installer installer;

    installer.call(plugin, "getDefaultBrowser");
    std::printf("getDefaultBrowser -> %ls\n", installer.pop().c_str());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "example_host: %s\n", error.what());
    return 1;
}
