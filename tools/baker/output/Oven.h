#pragma once

#include "baker/Files.h"
#include "baker/output/Job.h"

namespace baker {

struct Outcome {
  int baked = 0, removed = 0;
  std::vector<std::string> errors;
};

// Brings the folder up to date with the plan: runs, in parallel, the jobs whose digest differs from the last bake's,
// and removes what an earlier bake made and this one does not. A second bake of the same folder waits its turn.
Outcome bake(const Plan& plan, const Path& folder);

}  // namespace baker
