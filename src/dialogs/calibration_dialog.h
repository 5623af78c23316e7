// The dialog in which the user tunes a watermark's pattern shading and text contrast, and prints a sample.
#pragma once

#include "dialogs/base_dialog.h"
#include "ui/combo.h"

class CalibrationDlg final : public BaseDlg {
public:
    // Every choice goes into the two variables at once; they get their values back unless OK ends the dialog.
    // The watermark gives the swatches their ink and the sample its look.
    CalibrationDlg(Shading& shading, uint32_t& contrast, const SecurityWatermarkRecord& watermark);

private:
    UINT GetTemplateId() const override;
    ItemHeight ItemHeights() const override { return ItemHeight::SwatchFromStart; }
    void OnInitDialog() override;
    void OnCommand(int id, int notification) override;
    INT_PTR HandleMessage(UINT message, WPARAM first, LPARAM second) override;

    void LayoutForLanguage() const;
    void OnShadingChange();
    void OnContrastChange();
    void OnDestroy();
    void OnDrawItem(const DRAWITEMSTRUCT& item) const;
    void PrintSample() const;

    Combo ShadingCombo() const;
    Combo ContrastCombo() const;

    Shading& m_shading;
    uint32_t& m_contrast;
    const Shading m_shadingAtStart;
    const uint32_t m_contrastAtStart;
    const SecurityWatermarkRecord& m_watermark;
    bool m_accepted = false;
    ComboItems m_shadingItems;
    ComboItems m_contrastItems;
};
