// Asks for the size of a new watermark image: that of a paper, or pixels as the user types them.
#pragma once

#include "dialogs/base_dialog.h"
#include "dialogs/image_sizes.h"
#include "ui/combo.h"

class CNewImageDlg final : public BaseDlg {
public:
    CNewImageDlg() : BaseDlg(HelpContext::Calibration) {}

    // After OK: pixels, and dots per inch.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Resolution() const { return m_resolution; }

private:
    UINT GetTemplateId() const override;
    void OnInitDialog() override;
    void OnCommand(int id, int notification) override;

    void FillResolutions();
    void FillSizes(const PaperOffer& offer);
    void SelectInitialSize(const PaperOffer& offer, uint16_t paperCode);
    void SelectUserSetting() const;
    void OnSizeChosen();
    void UpdateImageSize(PaperSize paper);
    void ReadTypedSize();
    void ShowImageSize() const;
    Combo SizeList() const;
    Combo ResolutionList() const;

    std::vector<PaperSize> m_sizes;               // Of the list's items, except "User setting" at its end.
    std::vector<CustomPaperSize> m_customPapers;  // The list's items point into it, so it stays unchanged.
    bool m_landscape = false;
    int m_width = 0;
    int m_height = 0;
    int m_resolution = 0;
};
