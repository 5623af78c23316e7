#include "module/plugin_module.h"

#include <cstring>

#include "base/resources.h"

CPlugInModuleV3::FreeFunction CPlugInModuleV3::GetFreeFunction() {
    return [](void* block) { ::operator delete(block); };
}

uint32_t CPlugInModuleV3::GetText(Text kind, void* buffer) {
    if (!buffer) return 0;
    if (kind == Text::Name) {
        const size_t size = std::strlen(m_name) + 1;
        std::memcpy(buffer, m_name, size);
        return size;
    }
    if (m_stringSource && (kind == Text::Title || kind == Text::Description)) {
        const UINT id = kind == Text::Title ? m_titleId : m_descriptionId;
        m_stringSource->LoadHostString(id, static_cast<wchar_t*>(buffer), MAX_PATH, 0, false, false);
    }
    return 0;
}

HANDLE CPlugInModuleV3::LoadImage() {
    return LoadImageA(m_resourceModule, MAKEINTRESOURCEA(m_imageId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
}

void CPlugInModuleV3::SetObject(Object kind, void* const* value) {
    if (!value) return;
    if (kind == Object::StringSource) m_stringSource = static_cast<CApiDriverObject*>(*value);
    if (kind == Object::ResourceModule) m_resourceModule = static_cast<HMODULE>(*value);
}

HBITMAP CPlugInModuleV3::GetIconBitmap(uint32_t, uint32_t) {
    return LoadPngResource(m_resourceModule, m_imageId).Release();
}
