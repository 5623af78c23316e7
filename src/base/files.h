// Reading files that other jobs may be reading too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/bytes.h"

// Nothing when the file cannot be read.
std::optional<uint64_t> ReadableFileSize(const std::wstring& path);
inline bool CanReadFile(const std::wstring& path) { return ReadableFileSize(path).has_value(); }

// Nothing when the file cannot be read or is larger than `maxSize`.
std::optional<Bytes> ReadWholeFile(const std::wstring& path, size_t maxSize);

// `extension` starts with its dot, and matches in any case.
bool HasExtension(std::wstring_view path, std::wstring_view extension);

// What follows the last backslash.
std::wstring_view FileNameOf(std::wstring_view path);
