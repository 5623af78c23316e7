// A mark only works at 600 dpi and without image adjustments, so the page holds the host's own print
// settings at such values while one is chosen, and gives them back when none is.
#pragma once

#include "formats/bytes.h"
#include "host/driver_objects.h"

// Whether the host forbids changes to the page. Its print settings are held then too.
bool IsPageLocked(CApiDriverObject& driver);

// Whether the job uses a quality mode that this model cannot combine with a mark.
bool IsQualityModeRefused(CApiDriverObject& driver);

class HostReconciliation {
public:
    // `codePage` converts the names in an ANSI host's DEVMODE.
    void ReconcileWithHost(CApiDriverObject& driver, CApiSystemObject* system, bool markIsOn, UINT codePage);

    // The DEVMODE whose settings are given back: the host's, or a wide copy of an ANSI host's. It is fetched
    // once. Null when the host has none.
    DEVMODEW* GetDevmodeW(CApiDriverObject& driver, CApiSystemObject* system, UINT codePage);

private:
    DEVMODEW* m_kept = nullptr;
    Bytes m_wideCopy;
};
