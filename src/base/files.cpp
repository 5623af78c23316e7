#include "base/files.h"

#include "base/handles.h"
#include "formats/text.h"

namespace {

UniqueKernelHandle OpenForReading(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    return UniqueKernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

std::optional<uint64_t> SizeOf(const UniqueKernelHandle& file) {
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.Get(), &size)) return std::nullopt;
    return size.QuadPart;
}

}  // namespace

std::optional<uint64_t> ReadableFileSize(const std::wstring& path) { return SizeOf(OpenForReading(path)); }

std::optional<Bytes> ReadWholeFile(const std::wstring& path, size_t maxSize) {
    const UniqueKernelHandle file = OpenForReading(path);
    const std::optional<uint64_t> size = SizeOf(file);
    if (!size || *size > std::min<uint64_t>(maxSize, MAXDWORD)) return std::nullopt;

    Bytes content(*size);
    DWORD read = 0;
    if (!ReadFile(file.Get(), content.data(), content.size(), &read, nullptr)) return std::nullopt;
    content.resize(read);
    return content;
}

bool HasExtension(std::wstring_view path, std::wstring_view extension) {
    const size_t dot = path.rfind(L'.');
    return dot != path.npos && EqualsIgnoringCase(path.substr(dot), extension);
}

std::wstring_view FileNameOf(std::wstring_view path) { return path.substr(path.rfind(L'\\') + 1); }
