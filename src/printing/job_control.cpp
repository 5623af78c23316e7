#include "printing/job_control.h"

#include "formats/job_frames.h"
#include "module/colors.h"
#include "printing/calibration_texts.h"

namespace {

// The pattern library writes PCL XL for a language that we do not know.
Pdl KnownLanguage(Pdl pdl) { return pdl > Pdl::Qpdl ? Pdl::PclXl : pdl; }

bool IsPcl5(Pdl pdl) { return pdl == Pdl::Pcl5 || pdl == Pdl::Pcl5Alternate; }

// Null for a profile that the printer is not told of.
const char* ColorKeyword(uint16_t profile) {
    constexpr std::pair<uint16_t, const char*> kKeywords[] = {
        {0, "AUTO1"}, {1, "AUTO2"},  {2, "AUTO3"}, {3, "AUTO4"},     {10, "PHOTO"},
        {11, "TEXT"}, {12, "GRAPH"}, {20, "PNT"},  {21, "ICCMATCH"},
    };
    for (const auto& [code, keyword] : kKeywords) {
        if (code == profile) return keyword;
    }
    return nullptr;
}

}  // namespace

CSecPkgPJL::CSecPkgPJL(CApiDriverObject& driver, const PjlWriter::Sink& sink)
    : m_driver(driver),
      m_ui(driver),
      m_device(driver),
      m_settings(PrivateDevMode::BlockOf(driver)),
      m_pdl(KnownLanguage(m_ui.Language())),
      m_write(sink),
      m_pjl(sink) {}

void CSecPkgPJL::WriteJobHeader() {
    WriteEmulationSwitch();
    WriteUEL();
    WriteJobName();
    WriteTimeout();
    WriteResolution();
    WriteBitsPerPixel();
    WriteLogin();
    if (m_device.SendsFinishNotice()) WriteFinishNotice();
    WriteJobAccounting();
    if (m_device.TakesColorMode()) WriteColorMode();
    WriteSecurityWatermarkOn();
    WriteEnterLanguage();
    WritePrologue();
}

void CSecPkgPJL::WriteJobTrailer() {
    if (m_pdl == Pdl::PclXl) m_write(PclXlEndOfJob());
    if (m_pdl == Pdl::Qpdl) m_write(kPostScriptEndOfJob);
    WriteUEL();
    WriteEndOfJob();
    if (m_device.Family() != JobControlDevice::kFamilyWithoutFinalExit) WriteUEL();
}

void CSecPkgPJL::WriteEmulationSwitch() {
    if (m_pdl == Pdl::PclXl) m_write(kPclXlEmulation);
    if (m_pdl == Pdl::Qpdl) m_write(kPostScriptEmulation);
}

void CSecPkgPJL::WriteTimeout() {
    if (m_device.Family() == JobControlDevice::kFamilyWithoutTimeout || m_device.OmitsTimeout()) return;
    m_pjl.Set("TIMEOUT", "300");
}

void CSecPkgPJL::WriteResolution() {
    const DEVMODEW* const devMode = m_driver.GetDevMode();
    const int dpi = devMode ? devMode->dmPrintQuality : 0;
    if (dpi == 1200) m_pjl.SetResolution(IsPcl5(m_pdl) ? 600 : dpi);
    if (dpi == 600 || dpi == 300 || dpi == 150) m_pjl.SetResolution(dpi);
}

void CSecPkgPJL::WriteBitsPerPixel() {
    m_pjl.Set("BITSPERPIXEL",
              std::to_string(m_device.PrintsColor() ? ColorBitsPerPixel(m_device, m_settings) : 1));
}

void CSecPkgPJL::WriteColorMode() {
    const char* const keyword = m_device.PrintsAsLineArt() ? "LART" : ColorKeyword(m_settings.ColorProfile());
    if (keyword) m_pjl.Set("QCOLORPRODUCT", keyword);
}

void CSecPkgPJL::WriteEnterLanguage() {
    const Pdl pdl = m_settings.Exists() ? m_pdl : Pdl::PclXl;
    m_pjl.EnterLanguage(pdl == Pdl::Qpdl ? "QPDL" : IsPcl5(pdl) ? "PCL" : "PCLXL");
}

void CSecPkgPJL::WritePrologue() {
    if (m_pdl == Pdl::PclXl) {
        m_write(PclXlSessionHeader({.classCode = m_device.PclXlClass(),
                                    .color = m_device.PrintsColor(),
                                    .letter = CalibrationPaperCode(m_driver) == DMPAPER_LETTER}));
    } else if (m_pdl == Pdl::Qpdl) {
        // The paper that the page is laid out for, as in the session header; the job's own paper could cut
        // off its top or leave it low.
        const SIZE paper = CalibrationPaperSize(CalibrationPaperCode(m_driver));
        m_write(PostScriptPrologue(paper.cx, paper.cy));
    }
}

void CSecPkgPJL::WriteEndOfJob() {
    m_pjl.EndOfJob(kCalibrationJobName);
    if (!m_device.OmitsReadyMessage()) m_pjl.ClearReadyMessage();
}
