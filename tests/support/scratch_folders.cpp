#include "tests/support/scratch_folders.h"

#include <shlobj.h>

#include <fstream>
#include <utility>

namespace fs = std::filesystem;

namespace test {
namespace {

std::optional<std::wstring> localAnswer;
std::optional<std::wstring> roamingAnswer;

HRESULT WINAPI getFolderPath(HWND owner, int csidl, HANDLE token, DWORD flags, wchar_t* path) {
    if (owner || token || flags != SHGFP_TYPE_CURRENT ||
        (csidl != CSIDL_LOCAL_APPDATA && csidl != CSIDL_APPDATA)) {
        return E_INVALIDARG;
    }
    const auto& answer = csidl == CSIDL_APPDATA ? roamingAnswer : localAnswer;
    lstrcpynW(path, answer ? answer->c_str() : L"not to be used", MAX_PATH);
    return answer ? S_OK : S_FALSE;
}

}  // namespace

ScratchFolders::ScratchFolders(HMODULE module)
    : root_(fs::temp_directory_path() /
            (L"Surfolio \u00E9\u0416\u6CE2 " + std::to_wstring(GetCurrentProcessId()))),
      patch_(module, "SHGetFolderPathW", getFolderPath) {
    fs::remove_all(root_);  // A crashed run may have had our process ID.
    setAnswers(root_ / L"Local", root_ / L"Roaming");
}

ScratchFolders::~ScratchFolders() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void ScratchFolders::setAnswers(std::optional<std::wstring> local,
                                std::optional<std::wstring> roaming) {
    localAnswer = std::move(local);
    roamingAnswer = std::move(roaming);
}

fs::path ScratchFolders::chromeFile() const {
    return root_ / LR"(Local\Google\Chrome\User Data\Default\Preferences)";
}

fs::path ScratchFolders::firefoxFile(const wchar_t* profile) const {
    return (root_ / LR"(Roaming\Mozilla\Firefox\Profiles)" / profile / L"prefs.js")
        .lexically_normal();
}

fs::path ScratchFolders::operaFile(const wchar_t* edition) const {
    return root_ / LR"(Roaming\Opera)" / edition / L"operaprefs.ini";
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    file << bytes;
    file.close();
}

}  // namespace test
