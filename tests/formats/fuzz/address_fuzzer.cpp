// The machine's addresses as the system and the address library give them, and the texts of a payload.
#include <string>

#include "formats/id_payload.h"
#include "formats/text.h"
#include "fuzz/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t cut = input.Take<uint8_t>();
    const ByteView rest = input.Rest();
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());

    ParseMACAddress(text);
    ParseIPv4Address(text);
    const std::string_view head = CutUtf8(text, cut);
    FUZZ_CHECK(head.size() <= cut && text.starts_with(head));

    std::array<uint8_t, IDTData::kCapacity> buffer;
    IDTData payload(buffer);
    std::u16string wide(rest.size() / 2, u'\0');
    std::memcpy(wide.data(), rest.data(), wide.size() * 2);
    const bool added = payload.PutWideString(IDTDataTag::UserText, wide);
    FUZZ_CHECK(payload.GetBuffer().size() < IDTData::kCapacity);
    FUZZ_CHECK(added == (wide.empty() || !payload.GetBuffer().empty()));
    return 0;
}
