#pragma once

#include "baker/catalogue/Catalogue.h"
#include "baker/output/Job.h"

namespace baker {

// Adds a job for every picture and sheet: one for all markets, or one for each where they differ.
void planPictures(const Catalogue& catalogue, Plan& plan);

}  // namespace baker
