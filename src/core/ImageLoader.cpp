#include "core/ImageLoader.h"

#include <algorithm>
#include <optional>

#include "base/Digest.h"
#include "base/Text.h"
#include "base/Url.h"
#include "core/Logger.h"
#include "core/TimeUtil.h"
#include "engine/Services.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace poker {
namespace {

struct Cache {
  const char* folder;
  std::optional<std::size_t> mostFiles;
  std::int64_t mostBytes;
};

// By CacheType. A picture may be as large as kLargestFile, so a count alone would let a cache fill the disk.
constexpr std::int64_t kMiB = 1 << 20;
constexpr Cache kCaches[] = {
    {"cache/tmpimg/", std::nullopt, 64 * kMiB}, {"cache/headpics/", 500, 32 * kMiB}, {"cache/gift/", 400, 32 * kMiB}};
constexpr std::size_t kLargestFile = 16 << 20;

Logger logger() { return Logger("ImageLoader"); }

}  // namespace

ImageLoader::ImageLoader(platform::Http& http, platform::Files& files) : http_(http), files_(files) {
  for (const Cache& cache : kCaches) files_.mkdir(files_.writablePath() + cache.folder);
}

void ImageLoader::setOwnHost(std::string_view url) { ownOrigin_ = base::originOf(url); }

void ImageLoader::loadAndCacheImage(const base::Owner& owner, const std::string& url, Callback callback,
                                    CacheType cacheType, Fetch fetch) {
  cancelJobByLoaderId(owner);
  if (fetch == Fetch::Force) files_.remove(pathOf(url, cacheType));
  loadImage(owner, url, std::move(callback), cacheType);
}

void ImageLoader::loadImage(const base::Owner& owner, const std::string& url, Callback callback, CacheType cacheType) {
  if (!owner.alive()) return;
  if (!base::isWebUrl(url)) return callback({.reason = "not a web address"});
  if (const auto picture = loadCached(pathOf(url, cacheType))) return callback({picture});
  const auto [job, isNew] = loadingJobs_.try_emplace(url);
  job->second.push_back({owner, std::move(callback)});
  if (isNew) download(url, cacheType);
}

void ImageLoader::cancelJobByLoaderId(const base::Owner& owner) {
  const auto isOwners = [&](const Waiter& waiter) { return waiter.owner == owner; };
  for (auto& [url, job] : loadingJobs_) std::erase_if(job, isOwners);
  std::erase_if(answering_, isOwners);
}

void ImageLoader::cancelJobByUrl(const std::string& url) {
  if (const auto job = loadingJobs_.find(url); job != loadingJobs_.end()) job->second.clear();
}

void ImageLoader::clearCache() {
  for (const Cache& cache : kCaches) files_.rmdir(files_.writablePath() + cache.folder);
}

std::string ImageLoader::folderOf(CacheType cacheType) const {
  return files_.writablePath() + kCaches[cacheType].folder;
}

std::string ImageLoader::pathOf(const std::string& url, CacheType cacheType) const {
  return folderOf(cacheType) + base::md5Hex(url);
}

engine::Picture ImageLoader::loadCached(const std::string& path) {
  if (!files_.isFileExist(path)) return {};
  const auto picture = engine::services().textures.loadFile(path);
  if (picture) {
    files_.setAccessTime(path, getTime());
  } else {
    files_.remove(path);
  }
  return picture;
}

void ImageLoader::download(const std::string& url, CacheType cacheType) {
  logger().debug("downloading", url.substr(0, url.find('?')));  // the query may hold a token
  const bool own = !ownOrigin_.empty() && base::originOf(url) == ownOrigin_;
  http_.send({.url = url, .sizeLimit = kLargestFile, .publicOnly = !own},
             [this, url, cacheType, loader = base::Owner(lifetime_)](const platform::HttpResponse& response) {
               if (loader.alive()) complete(url, cacheType, response);
             });
}

void ImageLoader::complete(const std::string& url, CacheType cacheType, const platform::HttpResponse& response) {
  answering_ = std::move(loadingJobs_.extract(url).mapped());
  const Result result = save(url, cacheType, response);
  while (!answering_.empty()) {
    const Waiter waiter = std::move(answering_.front());
    answering_.erase(answering_.begin());
    if (waiter.owner.alive()) engine::services().director.guarded([&] { waiter.callback(result); });
  }
}

ImageLoader::Result ImageLoader::save(const std::string& url, CacheType cacheType,
                                      const platform::HttpResponse& response) {
  if (response.error != 0) return {.reason = base::fill("%d %s", response.error, response.errorMessage)};
  if (!response.ok()) return {.reason = base::toText(response.status)};

  const auto path = pathOf(url, cacheType);
  // A full disk is no reason to show no picture.
  const auto picture = files_.write(path, response.body) ? engine::services().textures.reloadFile(path)
                                                         : engine::Textures::fromBytes(path, response.body);
  if (!picture) {
    files_.remove(path);
    return {.reason = "not a picture"};
  }
  files_.setAccessTime(path, getTime());
  trim(cacheType);
  return {picture};
}

// Keeps the pictures used last, as many as the count and the size allow.
void ImageLoader::trim(CacheType cacheType) {
  const Cache& cache = kCaches[cacheType];
  const auto folder = folderOf(cacheType);
  auto entries = files_.list(folder);
  std::erase_if(entries, [](const platform::FileEntry& entry) { return entry.isDirectory; });
  std::ranges::sort(entries, std::greater{}, &platform::FileEntry::accessed);
  std::int64_t bytes = 0;
  std::size_t kept = 0;
  for (const platform::FileEntry& entry : entries) {
    bytes += entry.size;
    if (kept < cache.mostFiles.value_or(entries.size()) && bytes <= cache.mostBytes) {
      ++kept;
      continue;
    }
    const auto path = folder + entry.name;
    if (files_.remove(path)) logger().debug("trimmed", path);
  }
}

}  // namespace poker
