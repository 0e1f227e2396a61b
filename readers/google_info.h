#pragma once

#include <string>

#include "readers/surfolio.h"

namespace surfolio {

// Chrome: the pages that its default profile restores at start-up.
class GoogleInfo final : public Surfolio {
public:
    StartPageList getStartPages() const override;
};

// Where that profile's preferences belong; empty if no application-data folder is known.
std::wstring getGooglePreferencesPath();

}  // namespace surfolio
