#include "engine/drawing/Atlas.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/drawing/PictureData.h"
#include "engine/drawing/ShelfPacker.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kWidestShared = 1400, kTallestShared = 520, kMostSharedPixels = 512 * 256;

bool isSmall(const platform::Bitmap& bitmap) {
  return bitmap.width <= kWidestShared && bitmap.height <= kTallestShared &&
         bitmap.width * bitmap.height <= kMostSharedPixels;
}

float share(int pixels) { return static_cast<float>(pixels) / kPageSide; }

// Each picture on a thread of its own, up to one for each processor, while this thread does what it may meanwhile. Each
// one painted is then handed to the caller on this thread as soon as it is, so that it may upload it while the others
// are painted. A picture that fails is painted again when it is placed.
void prepareSideBySide(const std::vector<std::shared_ptr<PictureData>>& pictures, const auto& meanwhile,
                       const auto& onPrepared) {
  std::atomic<std::size_t> next = 0;
  std::mutex mutex;
  std::condition_variable told;
  std::vector<std::size_t> prepared;
  const auto work = [&] {
    for (std::size_t index; (index = next++) < pictures.size();) {
      try {
        pictures[index]->prepare();
      } catch (...) {
      }
      const std::scoped_lock lock(mutex);
      prepared.push_back(index);
      told.notify_one();
    }
  };
  const std::size_t most = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> threads(std::min(pictures.size(), most));
  for (auto& thread : threads) thread = std::jthread(work);
  meanwhile();
  for (std::size_t handed = 0; handed < pictures.size();) {
    std::vector<std::size_t> ready;
    {
      std::unique_lock lock(mutex);
      told.wait(lock, [&] { return !prepared.empty(); });
      ready.swap(prepared);
    }
    for (const std::size_t index : ready) onPrepared(*pictures[index]);
    handed += ready.size();
  }
}

}  // namespace

struct Atlas::Page {
  std::unique_ptr<platform::GpuTexture> texture;
  std::optional<ShelfPacker> packer;  // of a shared page
};

Atlas::Slot::Slot(std::shared_ptr<Page> page, const platform::PixelRect& rect, const TextureArea& area)
    : page_(std::move(page)), rect_(rect), area_(area) {}

Atlas::Slot::~Slot() {
  if (page_->packer) page_->packer->giveBack(rect_);
}

std::unique_ptr<Atlas::Slot> Atlas::upload(const platform::Bitmap& bitmap) {
  if (bitmap.empty()) return nullptr;
  ++uploads_;
  return isSmall(bitmap) ? uploadShared(bitmap) : uploadAlone(bitmap);
}

bool Atlas::defers(std::shared_ptr<PictureData> picture) {
  if (!gathering_) return false;
  if (std::ranges::find(deferred_, picture) == deferred_.end()) deferred_.push_back(std::move(picture));
  return true;
}

// When no page is shared yet, as at the start, the first is made while the pictures are painted, since the driver
// clears its memory; it waits for the first small picture. A picture of its own is placed as soon as it is painted, as
// its place does not depend on the others'. Small ones are placed in the order in which they are drawn, which decides
// how they share pages.
void Atlas::prepareDeferred() {
  gathering_ = false;
  const auto makeFirstPage = [this] {
    if (!spare_ && std::ranges::all_of(sharedPages_, [](const auto& page) { return page.expired(); })) {
      spare_ = makeSharedPage();
    }
  };
  prepareSideBySide(deferred_, makeFirstPage, [this](PictureData& picture) {
    const auto& bitmap = picture.prepared();
    if (bitmap && !bitmap->empty() && !isSmall(*bitmap)) picture.area(*this);
  });
  deferred_.clear();
}

std::shared_ptr<Atlas::Page> Atlas::makeSharedPage() {
  return std::make_shared<Page>(renderer_.createTexture({kPageSide, kPageSide}), ShelfPacker(kPageSide));
}

std::unique_ptr<Atlas::Slot> Atlas::uploadAlone(const platform::Bitmap& bitmap) {
  const auto page = std::make_shared<Page>(renderer_.createTexture(bitmap.size()));
  page->texture->upload(bitmap, 0, 0);
  return std::make_unique<Slot>(page, platform::PixelRect{}, TextureArea{page->texture.get(), 0, 0, 1, 1});
}

std::unique_ptr<Atlas::Slot> Atlas::uploadShared(const platform::Bitmap& bitmap) {
  // The repeated edge keeps filtering from picking up a neighbour.
  const platform::Bitmap framed = platform::extruded(bitmap);
  const auto uploadTo = [&](const std::shared_ptr<Page>& page) -> std::unique_ptr<Slot> {
    const auto rect = page->packer->take(framed.size());
    if (!rect) return nullptr;
    page->texture->upload(framed, rect->x, rect->y);
    const TextureArea area{page->texture.get(), share(rect->x + 1), share(rect->y + 1),
                           share(rect->x + 1 + bitmap.width), share(rect->y + 1 + bitmap.height)};
    return std::make_unique<Slot>(page, *rect, area);
  };

  std::erase_if(sharedPages_, [](const auto& page) { return page.expired(); });
  for (const auto& page : sharedPages_) {
    if (auto slot = uploadTo(page.lock())) return slot;
  }
  const auto page = spare_ ? std::move(spare_) : makeSharedPage();
  sharedPages_.push_back(page);
  return uploadTo(page);
}

}  // namespace engine
