// The ids of everything in the module's resources, shared by the code and the resource scripts.
// The driver and its help files know many of these numbers, so they never change.
#pragma once

// ---- Strings ----

// ---- Bitmaps and icons ----

// ---- The security page ----

// ---- Password dialog ----

// ---- Calibration dialog ----

// ---- New-image dialog ----

// ---- ID-tracking dialog ----

// ---- Watermark dialog ----
