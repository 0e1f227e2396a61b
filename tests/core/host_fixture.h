#pragma once

#include "examples/installer.h"
#include "host/parameters.h"
#include "tests/support/stack.h"
#include "tests/support/testing.h"

namespace test {

// An installer whose parameters stand recorded, as they do during an exported call.
class RecordedHost : public example::Installer {
public:
    explicit RecordedHost(int size) : Installer(size) {
        surfolio::stringSize = size;
        surfolio::userVariables = variables();
        surfolio::stackTop = reinterpret_cast<surfolio::StackEntry**>(stackTop());
    }
};

}  // namespace test
