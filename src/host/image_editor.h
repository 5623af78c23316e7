// The bridge to the driver's image editor, the only code that reads and writes ".qie" files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/handles.h"

inline constexpr wchar_t kEditorImageExtension[] = L".qie";
inline constexpr char kEditorExport[] = "XRIEProcess";

struct IEProcessParam {
    enum class Command : uint32_t { New = 0, Edit = 1, QuerySize = 2, Draw = 3 };

    Command command;
    uint32_t reserved1;
    HWND owner;
    char fileName[MAX_PATH];
    int32_t width;  // Pixels.
    int32_t height;
    int32_t resolution;  // Dots per inch.
    uint8_t reserved2[264];
    HDC context;
    uint32_t result;  // 0 is success.
    uint32_t reserved3;
};
static_assert(sizeof(IEProcessParam) == 568 && offsetof(IEProcessParam, width) == 276 &&
              offsetof(IEProcessParam, context) == 552);

// The path as a request holds it. Empty when it is too long: cut to the field, it would name another file.
std::string EditorFileName(std::wstring_view path);

// Keeps the editor's library loaded for one operation.
class CQIEEditIF {
public:
    explicit CQIEEditIF(std::wstring_view driverDirectory);

    bool IsAvailable() const { return m_entry != nullptr; }

    // The editor answers in the same block. False when it is not available or reports a failure.
    bool Process(IEProcessParam& request) const;

private:
    UniqueLibrary m_library;
    void (*m_entry)(IEProcessParam*);
};
