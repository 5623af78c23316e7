// Tells the host what this module is: its name, texts and pictures.
#pragma once

#include "host/module_interfaces.h"

class CPlugInModuleV3 final : public CApiPlugInModule_110 {
public:
    // The texts and pictures behind the ids are the host's.
    CPlugInModuleV3(HMODULE module, const char* name, UINT titleId, UINT descriptionId, UINT imageId)
        : m_module(module),
          m_name(name),
          m_titleId(titleId),
          m_descriptionId(descriptionId),
          m_imageId(imageId) {}

    uint32_t GetModuleFlags() override { return 0; }
    FreeFunction GetFreeFunction() override;
    void* Destroy(unsigned flags) override { return DestroyObject(this, flags); }
    uint32_t GetText(Text kind, void* buffer) override;
    HANDLE LoadImage() override;
    void SetObject(Object kind, void* const* value) override;
    void* QueryObject(void*) override { return nullptr; }
    bool HandlesRequest(void*) override { return false; }
    HBITMAP GetIconBitmap(uint32_t, uint32_t) override;

private:
    HMODULE m_module;
    HMODULE m_resourceModule = nullptr;
    CApiDriverObject* m_stringSource = nullptr;
    const char* m_name;
    UINT m_titleId;
    UINT m_descriptionId;
    UINT m_imageId;
};
