// All that is specific to MinGW-w64's static C++ run-time. That run-time expects to own its process
// and to last as long; here it is a guest that may be loaded and unloaded for every call.

#include <windows.h>
#include <cxxabi.h>

#include <string_view>

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the run-time's names.

// The record of exceptions in flight, as the Itanium C++ ABI lays it out. The run-time's own is
// made per thread at the first throw: that takes the process down if memory has run out, and keeps
// one of the host's TLS slots for good. Calls never overlap, so one static record serves instead.
namespace __cxxabiv1 {

struct __cxa_eh_globals {
    __cxa_exception* caughtExceptions;
    unsigned uncaughtExceptions;
};

extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept {
    static __cxa_eh_globals record;
    return &record;
}

extern "C" __cxa_eh_globals* __cxa_get_globals_fast() noexcept {
    return __cxa_get_globals();
}

}  // namespace __cxxabiv1

namespace __gnu_cxx {
void __freeres() noexcept;
}

// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace {

// At load the run-time allocates a pool for throwing when memory is out, and never frees it.
const struct EmergencyPoolOwner {
    ~EmergencyPoolOwner() { __gnu_cxx::__freeres(); }
} emergencyPoolOwner;

// If the host or another plug-in has loaded the shared libgcc, the start-up code hands our unwind
// tables to that. Our own unwinder then has none, and any throw aborts the process.
HMODULE WINAPI getModuleHandleHidingLibgcc(const char* name) {
    HMODULE module = nullptr;
    if (!name || !std::string_view(name).starts_with("libgcc_s")) {
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, name, &module);
    }
    return module;
}

}  // namespace

// Takes the place of the import through which the start-up code looks for it.
constinit auto getModuleHandleImport asm("__imp__GetModuleHandleA@4") = getModuleHandleHidingLibgcc;
