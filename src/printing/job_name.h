// The name under which a mark shows or embeds its job.
#pragma once

#include <optional>
#include <string>

#include "host/job_objects.h"

// The name in the job's settings, as the host stores it. Nothing when the job goes by its document's.
std::optional<std::string_view> OwnJobName(CApiJobObject& job);

// Without the program's name that some word processors put in front.
std::wstring DocumentTitle(CApiJobObject& job);
