// The records that the module makes itself: new entries, built-in entries and the editor's images.
// Without a string handler their texts are empty.
#pragma once

#include <array>
#include <string>

#include "module/records.h"
#include "module/resource_handler.h"

// The built-in entries come first in their lists.
inline constexpr size_t kBuiltInWatermarks = 6;
inline constexpr size_t kBuiltInIDRecords = 2;

// The face of watermark texts in the language of the string table, or without one the printer's.
std::string DefaultFace(CApiDriverObject& driver, CResourceHandler* strings, const char* western = "Arial");
// The character set in which that language looks for faces.
BYTE DefaultFaceCharset(CApiDriverObject& driver, CResourceHandler* strings);

SecurityWatermarkRecord MakeNewWatermark(CApiDriverObject& driver, CResourceHandler* strings);
IDTrackingRecord MakeNewIDRecord(CResourceHandler* strings);

std::array<SecurityWatermarkRecord, kBuiltInWatermarks> MakeDefaultWatermarks(CApiDriverObject& driver,
                                                                              CResourceHandler* strings);
// The name of the built-in watermark at `index`, in the language of the texts, whatever text the entry
// stored there was made with. The list, the printer's first block and a job name it alike.
std::wstring BuiltInWatermarkName(CApiDriverObject& driver, CResourceHandler* strings, size_t index);
std::array<IDTrackingRecord, kBuiltInIDRecords> MakeDefaultIDRecords(CResourceHandler* strings);

struct ListedImage {
    std::wstring name;
    std::wstring path;
};

// The images that the editor keeps in "QIEData".
std::vector<ListedImage> ReadImageList(CApiDriverObject& driver);
SecurityWatermarkRecord MakeImageWatermark(CApiDriverObject& driver, CResourceHandler* strings,
                                           const ListedImage& image);
