// The installer's side of the calling contract, for the example, the tests and the benchmark.
// It shares no code with the plug-in, so that each is a check on the other.

#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace example {

// A loaded plug-in; unloads it at the end of its life.
class Plugin {
public:
    explicit Plugin(const wchar_t* path) : module_(LoadLibraryW(path)) {
        if (!module_) {
            throw std::runtime_error("the plug-in does not load: Windows error " +
                                     std::to_string(GetLastError()));
        }
    }

    HMODULE module() const { return module_.get(); }

private:
    struct Unloader {
        void operator()(HMODULE module) const { FreeLibrary(module); }
    };
    std::unique_ptr<std::remove_pointer_t<HMODULE>, Unloader> module_;
};

// A string stack and 25 user variables, and calls into a plug-in with them.
class Installer {
public:
    // A fixed GlobalAlloc block, freed by whoever pops it.
    struct Entry {
        Entry* next;
        wchar_t text[1];
    };

    explicit Installer(int stringSize = 1024)
        : stringSize_(stringSize), variables_(std::size_t{25} * stringSize) {}

    Installer(const Installer&) = delete;
    Installer& operator=(const Installer&) = delete;

    ~Installer() {
        while (top_) {
            dropTop();
        }
    }

    void push(std::wstring_view text) {
        const std::size_t bytes = sizeof(Entry) + stringSize_ * sizeof(wchar_t);
        auto* const entry = static_cast<Entry*>(GlobalAlloc(GPTR, bytes));
        if (!entry) {
            throw std::bad_alloc();
        }
        text.copy(entry->text, stringSize_ - 1);
        entry->next = std::exchange(top_, entry);
    }

    std::wstring pop() {
        if (!top_) {
            throw std::runtime_error("the stack is empty");
        }
        std::wstring text = top_->text;
        dropTop();
        return text;
    }

    using Export = void(__cdecl*)(void* unused, int stringSize, wchar_t* variables, Entry** top);

    static Export findExport(const Plugin& plugin, const char* name) {
        const FARPROC address = GetProcAddress(plugin.module(), name);
        if (!address) {
            throw std::runtime_error(std::string("the plug-in does not export ") + name);
        }
        return reinterpret_cast<Export>(reinterpret_cast<void*>(address));
    }

    void call(const Plugin& plugin, const char* name) {
        findExport(plugin, name)(nullptr, stringSize_, variables(), stackTop());
    }

    wchar_t* variables() { return variables_.data(); }
    Entry** stackTop() { return &top_; }

private:
    void dropTop() { GlobalFree(std::exchange(top_, top_->next)); }

    int stringSize_;
    std::vector<wchar_t> variables_;
    Entry* top_ = nullptr;
};

}  // namespace example
