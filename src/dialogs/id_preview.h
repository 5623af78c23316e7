// The picture of an ID-tracking mark: the output sheet under the mark's dots, with the job's pages on it.
#pragma once

#include "dialogs/preview.h"
#include "module/records.h"

// Made on the stack for one paint.
class CIDTPreview {
public:
    // Without an entry the sheet has no mark. Without `drawsPages` it has no pages, unless they are zoomed.
    CIDTPreview(const PreviewHost& host, const IDTrackingRecord* entry, bool drawsPages = true)
        : m_host(host), m_entry(entry), m_drawsPages(drawsPages) {}

    // Paints over the control, into the context of the window's WM_PAINT.
    void Draw(HDC paintContext, int controlId) const;

private:
    void Render(HDC canvas, SIZE size) const;
    void DrawMark(HDC canvas, const RECT& sheet, bool portrait) const;

    PreviewHost m_host;
    const IDTrackingRecord* m_entry;
    bool m_drawsPages;
};
