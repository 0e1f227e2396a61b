#include "platform/settings_file.h"

#include <io.h>
#include <share.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace surfolio {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

constexpr std::size_t chunkSize = 16'384;

}  // namespace

std::optional<std::string> readSettingsFile(const std::wstring& path) {
    // The "t" is spelled out because the default mode is a process-wide setting of the host's.
    const File file(_wfsopen(path.c_str(), L"rt", _SH_DENYNO));
    if (!file) {
        return std::nullopt;
    }

    // The length is only a hint: text mode shortens the text, and the browser may be writing.
    std::string text;
    text.reserve(std::max(_filelength(_fileno(file.get())), 0L));

    char chunk[chunkSize];
    std::size_t count = 0;
    do {
        count = std::fread(chunk, 1, chunkSize, file.get());
        text.append(chunk, count);
    } while (count == chunkSize);
    return text;
}

}  // namespace surfolio
