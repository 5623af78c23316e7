#include "printing/security_pkg.h"

#include "host/print_records.h"
#include "printing/page_reduction.h"

namespace {

// Nothing when the job has no other feature set that keeps one.
std::optional<uint8_t> ReadSharedState(CApiJobObject& job) {
    const FeatureSetList* const list = job.GetFeatureSetList();
    if (!list || !list->entries || list->count <= 1) return std::nullopt;
    for (const FeatureSetList::Entry& entry : std::span(list->entries, list->count)) {
        if (entry.featureSet && entry.featureSet->IsFeatureType(CApiSharedStateFeatureSet::kFeatureType)) {
            return static_cast<CApiSharedStateFeatureSet*>(entry.featureSet)->GetSharedState();
        }
    }
    return std::nullopt;
}

}  // namespace

// No exception may reach the host, and a job whose mark finds no memory must not print without it.
bool CSecurityPkg::CancelOnFailure(auto operation) try { return operation(); } catch (const std::bad_alloc&) {
    m_cancelled = true;
    return false;
}

// The other feature set's state, the abort and the kind of page are those of the job held from before;
// the job passed in is taken only for a page that may be marked.
bool CSecurityPkg::OnPage(uint32_t pageDescription, CApiPageObject* page, CApiJobObject* job, int32_t pass,
                          const RECT*, void*, uint32_t pageNumber, const HostPageRecord* record) {
    // A host that gave no job before its first page gives it now.
    if (!m_job && !KeepJob(job)) return true;
    CancelOnFailure([&] {
        FollowSharedState();
        if (m_cancelled) return false;
        if (record && pass == kPassBeforeContent) m_pageRecord = *record;
        const HostPage hostPage(m_pageRecord, pageNumber);
        m_numbering.Note(hostPage);

        if (pageDescription != kPclXlPage && pageDescription != kRasterPage) return false;
        if (PrintSettings(*m_job->GetDriverObject()).Color() == ColorMode::Unmarked) return false;
        KeepJob(job);
        if (!IsMarked(hostPage, pass) || (page && !page->BeginModuleOutput())) return false;
        RenderPage(pageDescription, page);
        if (page) page->EndModuleOutput();
        if (EndsRun(*m_job, hostPage)) {
            m_run.End();
            m_settings.Expire();
        }
        return true;
    });
    return true;
}

void CSecurityPkg::ResetJob() {
    m_settings.StartJob();
    m_builder.StartJob();
    m_run.End();
    // A first page that comes without a record is not the cover or the numbered page of the job before.
    m_pageRecord = {};
    m_sharedState = 0;
    m_cancelled = false;
    CApiDriverObject* driver = m_job ? m_job->GetDriverObject() : nullptr;
    if (driver && PrintSettings(*driver).NumbersEachJobAnew()) m_numbering = {};
}

void CSecurityPkg::SetJobName(const char* utf8Name) {
    CancelOnFailure([&] {
        if (utf8Name) m_builder.SetJobName(utf8Name);
        return true;
    });
}

bool CSecurityPkg::Attach(uint32_t, void*, CApiJobObject* job) {
    return KeepJob(job) && CancelOnFailure([&] {
               LoadSettings(Load::IfExpired);
               return m_settings.Timing() == MarkTiming::AfterContent;
           });
}

bool CSecurityPkg::IsPageReduced(CApiJobObject* job, uint32_t pageNumber, const HostPageRecord* record) {
    return KeepJob(job) && CancelOnFailure([&] {
               m_settings.ReadBlock(*m_job->GetDriverObject());
               const bool startsRun = JobFlags::Of(*m_job).RunStart();
               if (startsRun || m_settings.Option() == MarkKind::None) {
                   LoadSettings(Load::Forced);
                   if (!startsRun) m_settings.AdaptToBegunSheet();
               }
               const SecurityPkgPluginData* const block = m_settings.Block();
               if (!m_settings.ReducesPages() || !block) return false;

               if (record) m_pageRecord = *record;
               // The page that the mark is drawn on is the page that is reduced: a mark on a page at full
               // size would clear the band over its content.
               const HostPage page(m_pageRecord, pageNumber);
               return IsPageSelected(*block, page, m_numbering.NumberInSelection(page), true);
           });
}

bool CSecurityPkg::ComputeReduction(uint8_t sharesSheet, uint8_t measureAgain, RECT* rectangle) {
    return m_job && CancelOnFailure([&] {
               const ScalingRecord scaling = ScalingRecord::Of(*m_job);
               if (!scaling.HasScale()) {
                   scaling.HasScale().Set(true);
                   scaling.Scale().Set(1);
               }
               if (!sharesSheet || measureAgain || m_run.IsEmpty()) {
                   if (!m_library.LoadOrReport(*m_job->GetDriverObject(), MarkKind::IDTracking)) return false;
                   m_pageScale = m_builder.MeasureReduction(*m_job, m_settings, m_library);
               }
               ScalePage(scaling, m_pageScale);
               if (rectangle) ScaleEdges(*rectangle, m_pageScale);
               return true;
           });
}

bool CSecurityPkg::ScaleRect(RECT* rectangle) {
    if (rectangle && m_settings.ReducesPages()) ScaleEdges(*rectangle, m_pageScale);
    return true;
}

// False while no job is known.
bool CSecurityPkg::KeepJob(CApiJobObject* job) {
    if (job) m_job = job;
    return m_job != nullptr;
}

void CSecurityPkg::LoadSettings(Load when) {
    if (when == Load::IfExpired && m_settings.IsLoaded()) return;
    if (!m_settings.Load(*m_job, when == Load::Forced && m_sharedState) || !m_settings.HaveChanged()) return;
    m_builder.ExpireRequest();
    if (!m_sharedState) m_numbering.RestartAtNextPage();
}

void CSecurityPkg::FollowSharedState() {
    const uint8_t state = ReadSharedState(*m_job).value_or(m_sharedState);
    if (std::exchange(m_sharedState, state) == state) return;
    m_numbering = {};
    LoadSettings(Load::Forced);
}

// Also moves the run on, so it is asked once for each of the host's calls.
bool CSecurityPkg::IsMarked(const HostPage& page, int32_t pass) {
    CApiDriverObject& driver = *m_job->GetDriverObject();
    const PrintSettings hostSettings(driver);
    m_settings.ReadBlock(driver);
    if (m_sharedState && pass == kPassBeforeContent) m_run.CountSharedPage(*m_job, page);
    if (JobFlags::Of(*m_job).RunStart() && m_run.IsEmpty()) LoadSettings(Load::IfExpired);
    const SecurityPkgPluginData* const block = m_settings.Block();
    if (!m_run.Advance(*m_job, page, pass, m_settings.Timing()) || !block) return false;

    const auto skip = [&](bool mayEndRun) {
        if (mayEndRun && EndsRun(*m_job, page)) m_run.End();
        return false;
    };
    if (!IsPageSelected(*block, page, m_numbering.NumberInSelection(page), m_run.IsEmpty()))
        return skip(true);
    if (!block->on && m_settings.Option() == MarkKind::None) return false;
    return !IsBlankBackSide(*m_job, page) || skip(hostSettings.LeavesBackSidesBlank());
}

// A page whose library is missing prints without its mark, after the message.
void CSecurityPkg::RenderPage(uint32_t pageDescription, CApiPageObject* page) {
    const PageTarget target{*m_job,     page, pageDescription, m_sharedState != 0, m_settings.Page(),
                            m_pageScale};
    m_cancelled = !CancelOnFailure([&] {
        return !m_library.LoadOrReport(*m_job->GetDriverObject(), m_settings.Option()) ||
               m_builder.BuildPackageData(target, m_settings, m_library);
    });
}
