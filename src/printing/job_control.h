// What surrounds the page of the calibration sample: the job-control lines and the frame of the printer's
// language. For printed documents the driver writes these itself.
#pragma once

#include <optional>
#include <string>

#include "base/secret.h"
#include "formats/pjl.h"
#include "host/job_control_records.h"

inline constexpr char kCalibrationJobName[] = "SecurityWatermarkCalibration";

class CSecPkgPJL {
public:
    CSecPkgPJL(CApiDriverObject& driver, const PjlWriter::Sink& sink);

    // Uses up the per-user values that are good for one job.
    void WriteJobHeader();
    void WriteJobTrailer();

private:
    void WriteEmulationSwitch();
    void WriteUEL() { m_pjl.UniversalExit(); }
    void WriteJobName() { m_pjl.Job(kCalibrationJobName); }
    void WriteTimeout();
    void WriteResolution();
    void WriteBitsPerPixel();
    void WriteColorMode();
    void WriteSecurityWatermarkOn() { m_pjl.Set("QSECURITYWATERMARK", "ON"); }
    void WriteEnterLanguage();
    void WritePrologue();
    void WriteEndOfJob();

    // In job_control_identity.cpp.
    void WriteLogin();
    void WriteFinishNotice();
    void WriteJobAccounting();
    void WriteLoginValue(std::string_view variable, std::string_view text, size_t outputSize);
    std::optional<Secret> TakeLoginValue(const char* name);
    std::string LoginId(bool perUser);
    Secret LoginPassword(bool perUser);
    std::string NoticeAddress();
    std::string ManagerCode();
    bool IsOneShotLogin() const { return m_ui.OneShotLogin() || m_ui.OneShotUserName(); }
    bool IsLongLogin() const { return m_device.Login() == LoginFormat::Long; }

    CApiDriverObject& m_driver;
    JobControlUI m_ui;
    JobControlDevice m_device;
    PrivateDevMode m_settings;
    Pdl m_pdl;
    PjlWriter::Sink m_write;
    PjlWriter m_pjl;
};
