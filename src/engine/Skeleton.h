#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Time.h"
#include "engine/Node.h"

namespace engine {

struct SkeletonData;

// Loops one bone animation of "<prefix>.json" and "<prefix>.atlas" (see docs/formats.md) at the node's position.
class Skeleton : public Node {
 public:
  Skeleton(std::string_view pathPrefix, std::string_view animation);
  ~Skeleton() override;

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  std::unique_ptr<const SkeletonData> data_;
  base::Seconds started_;
  std::vector<Affine> poses_;
};

}  // namespace engine
