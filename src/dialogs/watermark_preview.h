// The picture of a security watermark: its text or image, repeated over the page and seen through the
// dots of its pattern.
#pragma once

#include "dialogs/pictures.h"
#include "dialogs/preview.h"
#include "host/papers.h"
#include "module/settings.h"

// Made on the stack for one paint; it measures everything anew, so there is nothing to invalidate.
class CDrawPreview {
public:
    // While it is not `enabled`, the page shows neither text nor image.
    CDrawPreview(const PreviewHost& host, const CSPKGSettings* settings, bool enabled);

    // Paints over the control, into the context of the window's WM_PAINT. Without settings it paints nothing.
    void Draw(HDC paintContext, int controlId) const;

    // Read from the host as the preview is made. The page fills the control whatever the papers are.
    const JobPapers& Papers() const { return m_papers; }

private:
    void Render(HDC canvas, SIZE page) const;
    void DrawPatternBackground(HDC canvas, SIZE page) const;
    void DrawTextWatermark(HDC canvas, SIZE page) const;
    void DrawImageWatermark(HDC canvas, SIZE page) const;
    bool RepeatImage(HDC canvas, SIZE page) const;
    void TilePatternMask(HDC canvas, SIZE page) const;

    LOGFONTA TextFont(HDC canvas) const;
    Pattern ShownPattern() const;
    PreviewTints Tints() const;
    const SecurityWatermarkRecord& Watermark() const { return m_settings->Watermark(); }

    PreviewHost m_host;
    const CSPKGSettings* m_settings;
    bool m_enabled;
    JobPapers m_papers;
};
