#include "driver/job.h"

namespace standin {
namespace {

constexpr uint32_t kJobId = 42;
constexpr uint32_t kOtherFeatureType = 1;

COLORREF ColorOf(const RGBQUAD& color) { return RGB(color.rgbRed, color.rgbGreen, color.rgbBlue); }

}  // namespace

bool DrawnMask::HasInkAt(int x, int y) const {
    if (bits.empty() || x < 0 || y < 0 || x >= width || y >= height) return false;
    return !(bits[(height - 1 - y) * RowStride(width) + x / 8] & 0x80 >> x % 8);
}

PageBitmap::PageBitmap(int width, int height, int bitsPerPixel)
    : header{sizeof header, width, height, 1, static_cast<WORD>(bitsPerPixel)},
      bits(static_cast<size_t>(GetStride()) * height, 0xFF) {
    header.biSizeImage = bits.size();
}

Bytes JobOutput::Stream() const {
    Bytes stream;
    for (const Bytes& write : writes) stream.insert(stream.end(), write.begin(), write.end());
    return stream;
}

void Page::DrawMask(uint32_t, MaskDrawRequest* request, int) { m_job.NoteMask(*request, false); }

bool Page::BeginModuleOutput() {
    if (takesOutput) ++m_job.output.bracketsOpened;
    return m_job.m_inBracket = takesOutput;
}

void Page::EndModuleOutput() {
    ++m_job.output.bracketsClosed;
    m_job.m_inBracket = false;
}

void DrawObject::DrawMask(MaskDrawRequest* request, int) { m_job.NoteMask(*request, true); }

Job::Job(Driver& printer) : driver(printer) {
    otherFeatureSet.type = kOtherFeatureType;
    Info().JobId().Set(kJobId);
    Flags().RunStart().Set(true);
    Flags().RunEnd().Set(true);
    Flags().Orientation().Set(driver.devMode.Public().dmOrientation);
}

void Job::WritePageData(const void* bytes, uint32_t length) {
    if (!m_inBracket) ++output.outsideBrackets;
    const auto* const first = static_cast<const uint8_t*>(bytes);
    if (keepsBytes) output.writes.emplace_back(first, first + length);
}

FeatureSetList* Job::GetFeatureSetList() {
    m_featureSetList = {featureSets.data(), static_cast<int32_t>(featureSets.size())};
    return &m_featureSetList;
}

uint32_t Job::SaveOrientation() {
    const uint32_t saved = Flags().Orientation();
    Flags().Orientation().Set(DMORIENT_PORTRAIT);
    return saved;
}

void Job::NoteMask(const MaskDrawRequest& request, bool throughDrawObject) {
    if (!m_inBracket) ++output.outsideBrackets;
    if (!keepsBytes) return;
    const BITMAPINFOHEADER& header = *request.mask->GetInfoHeader();
    const RGBQUAD* const colors = request.mask->GetColorTable();
    const auto* const bits = static_cast<const uint8_t*>(request.mask->GetBits());
    const size_t size = bits ? RowStride(header.biWidth) * header.biHeight : 0;
    output.masks.push_back({request, header.biWidth, header.biHeight, Bytes(bits, bits + size),
                            ColorOf(colors[0]), ColorOf(colors[1]), throughDrawObject});
}

}  // namespace standin
