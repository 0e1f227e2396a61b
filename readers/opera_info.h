#pragma once

#include <string>
#include <vector>

#include "readers/surfolio.h"

namespace surfolio {

// Opera: the lower-cased "Home URL" of its 32-bit and of its 64-bit edition.
class OperaInfo final : public Surfolio {
public:
    StartPageList getStartPages() const override;
};

// Where those two keep their preferences; empty if the roaming folder is not known.
std::vector<std::wstring> getOperaPreferencesFilePaths();

}  // namespace surfolio
