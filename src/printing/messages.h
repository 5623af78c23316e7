// What the module says while a job prints. The boxes belong to the active window.
#pragma once

#include "host/driver_objects.h"

void ReportImageError(CApiDriverObject& driver, UINT textId);

void ReportTrackingError(CApiDriverObject& driver);
// The library cannot embed the mark in the entry's mode. False when the user would rather cancel the job.
bool OfferUpperRightMode(CApiDriverObject& driver);
void ShowTrackingDiagnostics(uint32_t threshold, uint32_t embeddedCount);
