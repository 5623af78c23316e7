// Printed sheets, for a printer or for the eye.
#pragma once

#include "driver/picture.h"
#include "driver/print_loop.h"

namespace standin {

// A whole job, from one universal exit to the other. A mask becomes an image.
Bytes EncodePclXlJob(std::span<const Sheet> sheets, int resolution);

// The paper with its content and masks, each pixel the average of `shrink` x `shrink` dots. What the
// module wrote into the stream does not show.
Picture RenderSheet(const Sheet& sheet, int shrink);

}  // namespace standin
