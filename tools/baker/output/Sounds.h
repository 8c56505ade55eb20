#pragma once

#include "baker/Files.h"
#include "baker/output/Job.h"

namespace baker {

// Adds a job for every sound recipe in the folder. SoX plays each note; the baker only lays the notes out in time.
void planSounds(const Path& folder, Plan& plan);

}  // namespace baker
