// The way into the Windows Imaging Component.
#pragma once

#include "base/win32.h"

#include <wincodec.h>
#include <wrl/client.h>

extern "C" HRESULT WINAPI WICCreateImagingFactory_Proxy(UINT version, IWICImagingFactory** factory);

template <class Interface>
using ComPtr = Microsoft::WRL::ComPtr<Interface>;

// Made without COM, whose state on this thread is the host's business. Null on failure.
inline ComPtr<IWICImagingFactory> CreateImagingFactory() {
    ComPtr<IWICImagingFactory> factory;
    WICCreateImagingFactory_Proxy(WINCODEC_SDK_VERSION, &factory);
    return factory;
}
