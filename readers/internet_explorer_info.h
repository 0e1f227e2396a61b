#pragma once

#include "readers/surfolio.h"

namespace surfolio {

// Internet Explorer: the registry's "Start Page" in ISO 8859-1, or no page if it has no such form.
class InternetExplorerInfo final : public Surfolio {
public:
    StartPageList getStartPages() const override;
};

}  // namespace surfolio
