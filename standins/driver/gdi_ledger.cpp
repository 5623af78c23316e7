#include "driver/gdi_ledger.h"

#include <numeric>

namespace standin {
namespace {

// The real function, past whatever redirect the modules' own import tables hold.
template <class Function>
Function* Real(const wchar_t* library, const char* name) {
    return FindExport<Function>(GetModuleHandleW(library), name);
}

}  // namespace

// Each expansion is a lambda of its own type, which the redirect needs.
#define GDI_MAKER(library, function)                                                                 \
    REDIRECT_IMPORT(modules, function,                                                               \
                    [this, real = Real<decltype(function)>(library, #function)](auto... arguments) { \
                        const auto handle = real(arguments...);                                      \
                        Made(handle);                                                                \
                        return handle;                                                               \
                    })
#define GDI_FREER(library, function, handleArgument)                                                 \
    REDIRECT_IMPORT(modules, function,                                                               \
                    [this, real = Real<decltype(function)>(library, #function)](auto... arguments) { \
                        const auto result = real(arguments...);                                      \
                        if (result) Freed(std::get<handleArgument>(std::tuple(arguments...)));       \
                        return result;                                                               \
                    })

GdiLedger::GdiLedger(const Modules& modules) {
    constexpr wchar_t kGdi[] = L"gdi32";
    constexpr wchar_t kUser[] = L"user32";
    m_redirects.push_back(GDI_MAKER(kGdi, CreateCompatibleDC));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateDCW));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateCompatibleBitmap));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateBitmap));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateDIBSection));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateDIBitmap));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateSolidBrush));
    m_redirects.push_back(GDI_MAKER(kGdi, CreatePatternBrush));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateBrushIndirect));
    m_redirects.push_back(GDI_MAKER(kGdi, CreatePen));
    m_redirects.push_back(GDI_MAKER(kGdi, ExtCreatePen));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateFontA));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateFontW));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateFontIndirectA));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateFontIndirectW));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateRectRgn));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateRectRgnIndirect));
    m_redirects.push_back(GDI_MAKER(kGdi, CreateEllipticRgn));
    m_redirects.push_back(GDI_MAKER(kGdi, CreatePolygonRgn));
    m_redirects.push_back(GDI_MAKER(kUser, LoadBitmapA));
    m_redirects.push_back(GDI_MAKER(kUser, LoadBitmapW));
    m_redirects.push_back(GDI_MAKER(kUser, LoadImageA));
    m_redirects.push_back(GDI_MAKER(kUser, LoadImageW));
    m_redirects.push_back(GDI_MAKER(kUser, CopyImage));
    m_redirects.push_back(GDI_MAKER(kUser, GetDC));
    m_redirects.push_back(GDI_MAKER(kUser, GetWindowDC));
    m_redirects.push_back(GDI_FREER(kGdi, DeleteObject, 0));
    m_redirects.push_back(GDI_FREER(kGdi, DeleteDC, 0));
    m_redirects.push_back(GDI_FREER(kUser, ReleaseDC, 1));
}

#undef GDI_MAKER
#undef GDI_FREER

size_t GdiLedger::Left() const {
    return std::accumulate(m_live.begin(), m_live.end(), size_t{0},
                           [](size_t sum, const auto& entry) { return sum + entry.second; });
}

void GdiLedger::Made(HANDLE handle) {
    if (!handle) return;
    ++m_live[handle];
    ++m_created;
}

void GdiLedger::Freed(HANDLE handle) {
    const auto found = m_live.find(handle);
    if (found == m_live.end()) return;
    ++m_deleted;
    if (--found->second == 0) m_live.erase(found);
}

}  // namespace standin
