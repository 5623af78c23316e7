#include "formats/job_frames.h"

#include "formats/pclxl.h"
#include "formats/text.h"

using namespace pclxl;

namespace {

constexpr std::string_view kComment = "Comment Security watermark calibration sample";

std::string AsText(const Writer& xl) { return {xl.View().begin(), xl.View().end()}; }

MediaSize Paper(PclXlPrinter printer) {
    if (printer.classCode == 20 || printer.classCode == 21) {
        return printer.letter ? MediaSize::Class2Letter : MediaSize::Class2A4;
    }
    return printer.letter ? MediaSize::Letter : MediaSize::A4;
}

void SetBlackInk(Writer& xl, bool color) {
    constexpr uint8_t kBlack[] = {0, 0, 0};
    xl.UByte(Attr::ColorSpace, color ? ColorSpace::Rgb : ColorSpace::Gray).Op(Op::SetColorSpace);
    for (const Op source : {Op::SetBrushSource, Op::SetPenSource}) {
        (color ? xl.UByteArray(Attr::RGBColor, kBlack) : xl.UByte(Attr::GrayLevel, 0)).Op(source);
    }
}

}  // namespace

std::string PclXlSessionHeader(PclXlPrinter printer) {
    const int version = printer.classCode == 11 || printer.classCode == 20 ? printer.classCode : 21;
    Writer xl;
    xl.Raw(AsBytes("!R!SIR0;EXIT;")).StreamHeader(version / 10, version % 10, kComment).OpenSession(600);
    xl.UByte(Attr::Orientation, Orientation::Portrait)
        .UByte(Attr::MediaSource, MediaSource::AutoSelect)
        .UByte(Attr::MediaSize, Paper(printer))
        .UByteArray(Attr::MediaType, AsBytes("Auto"))
        .UByte(Attr::SimplexPageMode, SimplexPageMode::FrontSide)
        .Op(Op::BeginPage);
    xl.Op(Op::SetPageDefaultCTM).SInt16Pair(Attr::PageOrigin, 100, 100).Op(Op::SetPageOrigin);
    SetBlackInk(xl, printer.color);
    return AsText(xl.UByte(Attr::ClipMode, ClipMode::EvenOdd).Op(Op::SetClipMode));
}

std::string PclXlEndOfJob() {
    return AsText(Writer().UInt16(Attr::PageCopies, 1).Op(Op::EndPage).CloseSession());
}

std::string PostScriptPrologue(int width, int height) {
    return Printf(
        "%%!PS_Adobe_3.0\n"
        "<< /Policies <</PageSize 7>> /PageSize [%d %d] /ImagingBBox null>> setpagedevice\n",
        width, height);
}
