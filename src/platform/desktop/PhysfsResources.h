#pragma once

#include "platform/Resources.h"

namespace platform {

// Resources through PhysicsFS, which keeps one search order per process: only one instance can exist at a time.
class PhysfsResources final : public Resources {
 public:
  explicit PhysfsResources(const std::vector<std::string>& roots = {});
  PhysfsResources(const PhysfsResources&) = delete;
  PhysfsResources& operator=(const PhysfsResources&) = delete;
  ~PhysfsResources() override;

  std::vector<std::string> setSearchOrder(const std::vector<std::string>& roots) override;
  const std::vector<std::string>& searchOrder() const override { return roots_; }

  bool exists(const std::string& path) const override;
  std::optional<std::string> read(const std::string& path) const override;
  std::vector<std::string> list(const std::string& folder) const override;

 private:
  std::vector<std::string> roots_;
};

}  // namespace platform
