#include "formats/pclxl.h"

#include "formats/text.h"

namespace pclxl {

Writer& Writer::UInt16(Attr attribute, int value) { return Put(Tag::UInt16).PutWord(value).Name(attribute); }

Writer& Writer::SInt16(Attr attribute, int value) { return Put(Tag::SInt16).PutWord(value).Name(attribute); }

Writer& Writer::UInt16Pair(Attr attribute, int x, int y) {
    return Put(Tag::UInt16Pair).PutWord(x).PutWord(y).Name(attribute);
}

Writer& Writer::SInt16Pair(Attr attribute, int x, int y) {
    return Put(Tag::SInt16Pair).PutWord(x).PutWord(y).Name(attribute);
}

Writer& Writer::SInt16Box(Attr attribute, int x1, int y1, int x2, int y2) {
    return Put(Tag::SInt16Box).PutWord(x1).PutWord(y1).PutWord(x2).PutWord(y2).Name(attribute);
}

Writer& Writer::UByteArray(Attr attribute, ByteView values) {
    return Put(Tag::UByteArray).Put(Tag::UInt16).PutWord(values.size()).Raw(values).Name(attribute);
}

Writer& Writer::DataLength(uint32_t length) { return Put(Tag::Data).PutWord(length).PutWord(length >> 16); }

Writer& Writer::Raw(ByteView bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

Writer& Writer::StreamHeader(int protocolClass, int revision, std::string_view comment) {
    return Raw(AsBytes(Printf(") HP-PCL XL;%d;%d;", protocolClass, revision)))
        .Raw(AsBytes(comment))
        .Raw(AsBytes("\r\n"));
}

Writer& Writer::OpenSession(int dotsPerInch) {
    UByte(Attr::Measure, Measure::Inch).UInt16Pair(Attr::UnitsPerMeasure, dotsPerInch, dotsPerInch);
    UByte(Attr::ErrorReport, ErrorReport::BackChannelAndErrorPage).Op(Op::BeginSession);
    UByte(Attr::SourceType, SourceType::Default).UByte(Attr::DataOrg, DataOrg::LowByteFirst);
    return Op(Op::OpenDataSource);
}

Writer& Writer::RemoveFont(std::string_view name) {
    return UByteArray(Attr::FontName, AsBytes(name)).Op(Op::RemoveFont);
}

}  // namespace pclxl
