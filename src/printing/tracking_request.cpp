// The tracking form of a request: who printed the page, where and when, and where the page has content.
#include "base/code_page.h"
#include "base/windows_version.h"
#include "formats/content_mask.h"
#include "formats/id_payload.h"
#include "host/driver_values.h"
#include "host/job_records.h"
#include "module/colors.h"
#include "module/settings.h"
#include "printing/job_name.h"
#include "printing/mark_request.h"
#include "printing/messages.h"

namespace {

// A longer name is embedded by its end, where names differ most.
constexpr size_t kComputerNameLength = 16;
constexpr size_t kUserNameLength = 20;
constexpr size_t kJobNameLength = 32;

Ink TrackingInk(COLORREF color) {
    if (color == kBlack.value) return Ink::Black;
    if (color == kCyan.value) return Ink::Cyan;
    return color == kMagenta.value ? Ink::Magenta : Ink::Yellow;
}

std::wstring EmbeddedJobName(CApiJobObject& job) {
    const std::optional<std::string_view> ownName = OwnJobName(job);
    return ownName ? Widen(*ownName, ScriptCodePage()) : DocumentTitle(job);
}

// False when the payload is full. `now` is in UTC.
bool AddIDTrackingItem(IDTData& payload, CApiJobObject& job, const SYSTEMTIME& now, InfoItemKind kind,
                       std::wstring_view text) {
    using Tag = IDTDataTag;
    const bool ansi = !GetWindowsVersion().isNT;
    const auto addTail = [&](Tag tag, std::wstring_view name, size_t length) {
        return payload.PutWideString(tag, ToUtf16(TextTail(name, length)));
    };
    const auto addDate = [&] { return payload.AddDate(now.wYear, now.wMonth, now.wDay); };
    const auto addTime = [&] { return payload.AddTime(now.wHour, now.wMinute, now.wSecond); };

    switch (kind) {
        case InfoItemKind::UserText: return payload.PutWideString(Tag::UserText, ToUtf16(text));
        case InfoItemKind::ComputerName:
            return addTail(Tag::ComputerName, CSPKGSettings::GetComputerName(ansi), kComputerNameLength);
        case InfoItemKind::MacAddress:
            return payload.PutBytes(Tag::MacAddress,
                                    ParseMACAddress(Narrow(CSPKGSettings::GetMACAddress(), kByteMapping)));
        case InfoItemKind::DateAndTime: return addDate() && addTime();
        case InfoItemKind::UserName:
            return addTail(Tag::UserName, CSPKGSettings::GetUserName(ansi), kUserNameLength);
        case InfoItemKind::JobName: return addTail(Tag::JobName, EmbeddedJobName(job), kJobNameLength);
        case InfoItemKind::Date: return addDate();
        case InfoItemKind::IpAddress:
            return payload.PutBytes(Tag::IpAddress,
                                    ParseIPv4Address(Narrow(CSPKGSettings().GetIPAddress(), kByteMapping)));
        case InfoItemKind::JobId: return payload.PutU32(Tag::JobId, JobInfo::Of(job).JobId());
        case InfoItemKind::Time: return addTime();
        default: return true;
    }
}

// The library's format has the password first, in the clear.
void FillPayload(TrackingForm& form, CApiJobObject& job, const IDTrackingRecord& entry) {
    CApiDriverObject& driver = *job.GetDriverObject();
    IDTData payload(form.payload);
    payload.PutBytes(IDTDataTag::Password, AsBytes(ReadStoredPassword(driver).Text()));

    SYSTEMTIME now{};
    GetSystemTime(&now);
    for (size_t i = 0; i < kItemSlots; ++i) {
        if (AddIDTrackingItem(payload, job, now, entry.itemKinds[i], FieldText(entry.itemTexts[i]))) continue;
        ReportTrackingError(driver);
        break;
    }
    form.payloadLength = payload.GetBuffer().size();
}

std::optional<PageImage> RenderedPage(CApiJobObject& job) {
    CApiObjBitmap* const bitmap = job.GetPageBitmap();
    if (!bitmap || !UIRecord::Of(*job.GetDriverObject()).RendersPageImage()) return std::nullopt;
    const BITMAPINFOHEADER* const header = bitmap->GetInfoHeader();
    const auto* const pixels = static_cast<const uint8_t*>(bitmap->GetBits());
    if (!header || !pixels || header->biHeight < -kMaxRasterSide) return std::nullopt;

    // A page with no width or no height is still a page: its mask is empty, and the library verifies
    // against that.
    const RasterSize size{header->biWidth, std::abs(header->biHeight)};
    if (size.width < 0 || !RasterSize{std::max(size.width, 1), std::max(size.height, 1)}.IsSound()) {
        return std::nullopt;
    }
    return PageImage{size, header->biBitCount, pixels, header->biSizeImage};
}

}  // namespace

void MarkRequest::FillIDTrackingData(const RequestSource& source, const DeviceTuning& tuning,
                                     IDTrackingRecord& entry) {
    PreparePackageRecord(source, MarkKind::IDTracking, TrackingInk(entry.color.value));
    m_record.mode = PackageMode::Tracking;
    m_record.maskOutput = true;

    TrackingForm& form = m_record.tracking;
    form.dotSize = entry.dotSize == DotSize::Coarse ? 4 : 2;
    form.verify = entry.mode == TrackingMode::Verify && UIRecord::Of(source.driver).RendersPageImage();
    if (entry.mode == TrackingMode::Verify && !form.verify) entry.mode = TrackingMode::Fast;
    form.threshold = tuning.threshold;
    form.embeddedCount = 0;
    FillPayload(form, *source.job, entry);
}

void MarkRequest::CheckPageImage(CApiJobObject& job) {
    if (TrackingFields() && !RenderedPage(job)) m_record.tracking.verify = false;
}

void MarkRequest::MaskFromHostBitmap(CApiJobObject& job) {
    DropContentMask();
    const std::optional<PageImage> page = TrackingFields() ? RenderedPage(job) : std::nullopt;
    if (!page) return;

    MakeContentMask(*page, m_contentMask);
    m_record.contentBits = m_contentMask.bits.data();
    m_record.contentSize = m_contentMask.bits.size();
    m_record.contentPaddedWidth = m_contentMask.size.Stride() * 8;
    m_record.contentPaddedHeight = m_contentMask.size.height;
    m_record.contentWidth = page->size.width;
    m_record.contentHeight = page->size.height;
}
