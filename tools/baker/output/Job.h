#pragma once

#include <functional>
#include <string>
#include <vector>

namespace baker {

// One piece of work: the files it makes, and a digest of all that decides their content.
struct Job {
  std::string origin;              // where it is described, for error messages
  std::vector<std::string> files;  // below the output folder
  std::string digest;
  std::function<std::vector<std::string>()> make;  // the bytes of each file
};

struct Plan {
  std::vector<Job> jobs;
  std::vector<std::string> errors;
};

}  // namespace baker
