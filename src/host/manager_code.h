// The driver's library that may ask the user for a job-accounting code before the calibration sample.
#pragma once

#include "host/driver_objects.h"

// The library leaves the code in the UI record. False when the user cancels, or when Windows or the host
// does not say which library it is. A missing library asks nothing.
bool AskForManagerCode(HANDLE printer, CApiDriverObject& driver);
