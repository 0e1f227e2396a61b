#pragma once

#include "plugin/browser_kind.h"

namespace surfolio {

// The browser named in the command that opens web links. Unknown if the command names none of the
// four or cannot be read.
BrowserKind detectDefaultBrowser();

}  // namespace surfolio
