// The feature set that the host calls while it renders a job.
#pragma once

#include "printing/package_builder.h"
#include "printing/page_selection.h"

class CSecurityPkg final : public CApiSecurityPkg {
public:
    void* Destroy(unsigned flags) override { return DestroyObject(this, flags); }
    void SetJobObject(CApiJobObject* job) override { m_job = job; }
    void Notify() override {}
    void SetValue(uint32_t value) override { m_hostValue = value; }
    uint32_t GetValue() override { return m_hostValue; }
    void* GetData() override { return nullptr; }

    bool OnPage(uint32_t pageDescription, CApiPageObject* page, CApiJobObject* job, int32_t pass, const RECT*,
                void*, uint32_t pageNumber, const HostPageRecord* record) override;
    void ResetJob() override;
    void SetJobName(const char* utf8Name) override;
    bool Attach(uint32_t, void*, CApiJobObject* job) override;
    bool IsPageReduced(CApiJobObject* job, uint32_t pageNumber, const HostPageRecord* record) override;
    // With `sharesSheet` and not `measureAgain`, the later pages of a run keep the first one's factor.
    bool ComputeReduction(uint8_t sharesSheet, uint8_t measureAgain, RECT* rectangle) override;
    bool ScaleRect(RECT* rectangle) override;
    bool IsCancelled() override { return m_cancelled; }

    // Sends the calibration sample to the printer as a job of its own; the object needs no job for it.
    // `contrast` is 0 to 8. False when nothing will print.
    bool PrintCalibrationPage(CApiDriverObject& driver, const SecurityWatermarkRecord& watermark,
                              uint32_t contrast, Shading shading);

private:
    enum class Load { IfExpired, Forced };

    bool CancelOnFailure(auto operation);
    bool KeepJob(CApiJobObject* job);
    void LoadSettings(Load when);
    void FollowSharedState();
    bool IsMarked(const HostPage& page, int32_t pass);
    void RenderPage(uint32_t pageDescription, CApiPageObject* page);

    CApiJobObject* m_job = nullptr;
    uint32_t m_hostValue = 0;
    uint8_t m_sharedState = 0;
    bool m_cancelled = false;
    HostPageRecord m_pageRecord{};  // That of the pass before the content holds for both.
    float m_pageScale = 1;

    JobSettings m_settings;
    PageNumbering m_numbering;
    PageRun m_run;
    PackageLibrary m_library;
    PackageBuilder m_builder;
};
