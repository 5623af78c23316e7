// Owners of Win32 handles, so that an early return never leaks one.
#pragma once

#include <utility>

#include "base/win32.h"

template <class Handle, class Closer>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : m_handle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    explicit operator bool() const { return m_handle != nullptr; }
    Handle Get() const { return m_handle; }
    Handle Release() { return std::exchange(m_handle, nullptr); }
    void Reset(Handle handle = nullptr) {
        if (const Handle old = std::exchange(m_handle, handle)) Closer()(old);
    }

private:
    Handle m_handle = nullptr;
};

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
    void operator()(HKEY key) const { RegCloseKey(key); }
    void operator()(HMODULE library) const { FreeLibrary(library); }
    void operator()(HDC context) const { DeleteDC(context); }
    // A window also goes with its parent.
    void operator()(HWND window) const {
        if (IsWindow(window)) DestroyWindow(window);
    }
};
struct GdiCloser {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct GlobalCloser {
    void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};

using UniqueKernelHandle = UniqueHandle<HANDLE, HandleCloser>;
using UniqueKey = UniqueHandle<HKEY, HandleCloser>;
using UniqueLibrary = UniqueHandle<HMODULE, HandleCloser>;
using UniqueWindow = UniqueHandle<HWND, HandleCloser>;
using UniqueGlobal = UniqueHandle<HGLOBAL, GlobalCloser>;
using UniqueBitmap = UniqueHandle<HBITMAP, GdiCloser>;
using UniqueBrush = UniqueHandle<HBRUSH, GdiCloser>;
using UniqueFont = UniqueHandle<HFONT, GdiCloser>;
using UniquePalette = UniqueHandle<HPALETTE, GdiCloser>;
using UniquePen = UniqueHandle<HPEN, GdiCloser>;
using UniqueRegion = UniqueHandle<HRGN, GdiCloser>;

// Null when the library, which may itself be null, has no such export.
template <class Function>
Function* FindExport(HMODULE library, const char* name) {
    if (!library) return nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// A memory device context like `target`, or like the screen.
class MemoryDC : public UniqueHandle<HDC, HandleCloser> {
public:
    explicit MemoryDC(HDC target = nullptr) : UniqueHandle(CreateCompatibleDC(target)) {}
};

// The device context of a window's client area, or of the screen.
class WindowDC {
public:
    explicit WindowDC(HWND window = nullptr) : m_window(window), m_context(GetDC(window)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() {
        if (m_context) ReleaseDC(m_window, m_context);
    }

    explicit operator bool() const { return m_context != nullptr; }
    HDC Get() const { return m_context; }

private:
    HWND m_window;
    HDC m_context;
};

// Keeps an object selected. Declare it after the object's owner, so that it lets go first.
class SelectedObject {
public:
    SelectedObject(HDC context, HGDIOBJ object)
        : m_context(context), m_previous(SelectObject(context, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() {
        if (m_previous) SelectObject(m_context, m_previous);
    }

private:
    HDC m_context;
    HGDIOBJ m_previous;
};
