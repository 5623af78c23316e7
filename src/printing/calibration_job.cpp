// The calibration sample: a whole job, which goes to the spooler and not through the driver.
#include "host/driver_files.h"
#include "host/manager_code.h"
#include "printing/calibration_texts.h"
#include "printing/job_control.h"
#include "printing/sample_request.h"
#include "printing/security_pkg.h"
#include "printing/spooler_job.h"

bool CSecurityPkg::PrintCalibrationPage(CApiDriverObject& driver, const SecurityWatermarkRecord& watermark,
                                        uint32_t contrast, Shading shading) try {
    SecurityWatermarkRecord sample = watermark;
    sample.contrast = contrast;
    sample.shading = shading;

    const wchar_t* const printer = driver.GetPrinterName();
    if (!printer) return false;
    SpoolerJob job(printer);
    if (!job.Printer() || !AskForManagerCode(job.Printer(), driver) || !job.Start(kCalibrationJobName)) {
        return false;
    }
    if (!m_library.LoadSiblingDll(driver, MarkKind::Watermark)) {
        ReportMissingLibrary(MarkKind::Watermark, kModuleMessageName);
        return false;
    }
    // The header uses up a one-shot login, so it waits until there is a page to print.
    const Bytes page = BuildSamplePage(driver, m_library, sample);
    if (page.empty()) return false;

    CSecPkgPJL control(driver, [&](std::string_view text) { job.Write(AsBytes(text)); });
    control.WriteJobHeader();
    job.Write(page);
    control.WriteJobTrailer();
    return job.Finish();
} catch (const std::bad_alloc&) {
    return false;
}
