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
  engine::Keeping keeping;
};

// Avatars are drawn round and at most 160 across, or on their own at most 600 across, so that is all that is kept of
// them.
constexpr engine::Keeping kAvatars{.longestSide = 1024, .roundAcross = 160};

// By CacheType. A picture may be as large as kLargestFile, so a count alone would let a cache fill the disk.
constexpr std::int64_t kMiB = 1 << 20;
constexpr Cache kCaches[] = {{"cache/tmpimg/", std::nullopt, 64 * kMiB, {}},
                             {"cache/headpics/", 500, 32 * kMiB, kAvatars},
                             {"cache/gift/", 400, 32 * kMiB, {}}};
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
  dropUnawaited();
  if (!owner.alive()) return;
  if (!base::isWebUrl(url)) return callback({.reason = "not a web address"});
  const auto path = pathOf(url, cacheType);
  const bool cached = files_.isFileExist(path);
  if (const auto held = engine::services().textures.heldFile(path); cached && held && !loadingJobs_.contains(url)) {
    files_.setAccessTime(path, getTime());
    return callback({held});
  }
  const auto [job, isNew] = loadingJobs_.try_emplace(url);
  job->second.waiters.push_back({owner, std::move(callback)});
  if (!isNew) return;
  if (cached) return readCached(url, cacheType);
  download(url, cacheType);
}

void ImageLoader::cancelJobByLoaderId(const base::Owner& owner) {
  const auto isOwners = [&](const Waiter& waiter) { return waiter.owner == owner; };
  for (auto& [url, job] : loadingJobs_) std::erase_if(job.waiters, isOwners);
  for (auto& waiters : answering_) std::erase_if(waiters, isOwners);
  dropUnawaited();
}

void ImageLoader::cancelJobByUrl(const std::string& url) {
  if (const auto job = loadingJobs_.find(url); job != loadingJobs_.end()) job->second.waiters.clear();
  dropUnawaited();
}

// Waiters that have gone no longer count, and a decode that nobody waits for ends with its job: the file is read again
// when it is asked for again.
void ImageLoader::dropUnawaited() {
  for (auto job = loadingJobs_.begin(); job != loadingJobs_.end();) {
    auto& [waiters, decoding] = job->second;
    std::erase_if(waiters, [](const Waiter& waiter) { return !waiter.owner.alive(); });
    job = waiters.empty() && decoding ? loadingJobs_.erase(job) : std::next(job);
  }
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

// A file that is no picture is fetched afresh.
void ImageLoader::readCached(const std::string& url, CacheType cacheType) {
  const auto path = pathOf(url, cacheType);
  decode(url, cacheType, [this, url, cacheType, path](const engine::Picture& picture) {
    if (!picture) {
      files_.remove(path);
      return download(url, cacheType);
    }
    files_.setAccessTime(path, getTime());
    answer(url, {picture});
  });
}

// The saved file, or the body of a download that could not be saved.
void ImageLoader::decode(const std::string& url, CacheType cacheType, Arrival decoded, const std::string* unsaved) {
  Job& job = loadingJobs_.at(url);
  job.decoding = std::make_unique<base::Lifetime>(base::Owner(lifetime_));
  const auto done = [this, url, decoded = std::move(decoded)](const engine::Picture& picture) {
    loadingJobs_.at(url).decoding.reset();
    decoded(picture);
  };
  // Waiters may go without a word, as a seat or a room that is taken down.
  const engine::Awaited awaited([this, url, decoding = base::Owner(*job.decoding)] {
    if (!decoding.alive()) return false;
    return std::ranges::any_of(loadingJobs_.at(url).waiters, [](const Waiter& waiter) { return waiter.owner.alive(); });
  });
  engine::Textures& textures = engine::services().textures;
  const engine::Keeping& keeping = kCaches[cacheType].keeping;
  const auto path = pathOf(url, cacheType);
  if (!unsaved) return textures.decodeFile(awaited, path, done, keeping);
  textures.decodeBytes(awaited, path, *unsaved, done, keeping);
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
  if (response.error != 0) return answer(url, {.reason = base::fill("%d %s", response.error, response.errorMessage)});
  if (!response.ok()) return answer(url, {.reason = base::toText(response.status)});
  save(url, cacheType, response);
}

void ImageLoader::answer(const std::string& url, const Result& result) {
  auto finished = loadingJobs_.extract(url);
  if (!finished) return;
  // A waiter may load another picture that is answered at once.
  const auto job = answering_.insert(answering_.end(), std::move(finished.mapped().waiters));
  while (!job->empty()) {
    const Waiter waiter = std::move(job->front());
    job->erase(job->begin());
    if (waiter.owner.alive()) engine::services().director.guarded([&] { waiter.callback(result); });
  }
  answering_.erase(job);
}

void ImageLoader::save(const std::string& url, CacheType cacheType, const platform::HttpResponse& response) {
  const auto path = pathOf(url, cacheType);
  // A full disk is no reason to show no picture.
  const bool saved = files_.write(path, response.body);
  dropUnawaited();
  if (loadingJobs_.at(url).waiters.empty()) {
    loadingJobs_.erase(url);
    if (saved) trim(cacheType);
    return;
  }
  const auto decoded = [this, url, cacheType, path](const engine::Picture& picture) {
    if (!picture) {
      files_.remove(path);
      return answer(url, {.reason = "not a picture"});
    }
    files_.setAccessTime(path, getTime());
    trim(cacheType);
    answer(url, {picture});
  };
  decode(url, cacheType, decoded, saved ? nullptr : &response.body);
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
