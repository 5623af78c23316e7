// The options with which one job departs from what the printer's DEVMODE says. Nothing of them is kept.
#pragma once

#include "driver/driver.h"
#include "module/records.h"
#include "program/arguments.h"

namespace standin {

class JobChoice {
public:
    JobChoice(Driver& driver, Arguments& arguments);
    JobChoice(const JobChoice&) = delete;
    JobChoice& operator=(const JobChoice&) = delete;
    ~JobChoice();

    // Writes the choice into the DEVMODE in memory. False when the job then has no mark.
    bool Apply();

private:
    void SelectPages(SecurityPkgPluginData& block) const;
    void ChooseWatermark(SecurityPkgPluginData& block);
    void ChooseTracking(SecurityPkgPluginData& block);

    Driver& m_driver;
    std::optional<std::wstring> m_watermark;
    std::optional<std::wstring> m_tracking;
    std::optional<std::wstring> m_selection;
    std::optional<int> m_pagesPerSheet;
    std::optional<size_t> m_color;
    std::optional<int> m_pattern;
    bool m_overprint;
    std::optional<size_t> m_footer;
    std::optional<size_t> m_mode;
};

}  // namespace standin
