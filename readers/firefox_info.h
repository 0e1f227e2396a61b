#pragma once

#include <string>

#include "readers/surfolio.h"

namespace surfolio {

// Firefox: the home page of the first profile whose prefs.js opens, exactly as it is written there.
class FirefoxInfo final : public Surfolio {
public:
    StartPageList getStartPages() const override;
};

// Where the profile folders belong; empty if the roaming folder is not known.
std::wstring getFirefoxPreferencesFolder();

}  // namespace surfolio
