#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Lifetime.h"
#include "engine/Picture.h"

namespace platform {
class Files;
class Http;
struct HttpResponse;
}  // namespace platform

namespace poker {

// Each has a folder of its own, which is trimmed to the files used last.
enum CacheType {
  CACHE_TYPE_NONE,
  CACHE_TYPE_USER_HEAD_IMG,  // avatars
  CACHE_TYPE_GIFT,           // gifts, goods, activity pictures
};

// Fetches pictures from http and https addresses once, and from disk after that.
class ImageLoader {
 public:
  struct Result {
    engine::Picture picture;  // empty when the load failed
    std::string reason;       // of a failure: the transport's code and message, or the HTTP status

    explicit operator bool() const { return static_cast<bool>(picture); }
  };
  // Runs inside the call for a picture that is held already, and never for an owner that has died. Any other picture is
  // decoded away from the frame, and comes at a later one.
  using Callback = std::function<void(const Result&)>;
  enum class Fetch { IfMissing, Force };

  ImageLoader(platform::Http& http, platform::Files& files);

  // The servers' own picture host, which the login names. Pictures anywhere else, such as those of other players'
  // addresses, come only from public addresses: the address of each connection is checked.
  void setOwnHost(std::string_view url);

  // For a view that shows one picture at a time: whatever this owner still waits for is cancelled first.
  void loadAndCacheImage(const base::Owner& owner, const std::string& url, Callback callback,
                         CacheType cacheType = CACHE_TYPE_NONE, Fetch fetch = Fetch::IfMissing);
  // For an owner that may wait for several.
  void loadImage(const base::Owner& owner, const std::string& url, Callback callback,
                 CacheType cacheType = CACHE_TYPE_NONE);

  // The downloads go on and are still saved.
  void cancelJobByLoaderId(const base::Owner& owner);
  void cancelJobByUrl(const std::string& url);
  void clearCache();

  std::size_t pendingCount() const { return loadingJobs_.size(); }

 private:
  struct Waiter {
    base::Owner owner;
    Callback callback;
  };
  using Waiters = std::vector<Waiter>;
  using Arrival = std::function<void(const engine::Picture&)>;
  struct Job {
    Waiters waiters;
    // Owns the decode of the file, which is dropped when nobody waits for the picture any more. A download goes on.
    std::unique_ptr<base::Lifetime> decoding;
  };

  std::string folderOf(CacheType cacheType) const;
  std::string pathOf(const std::string& url, CacheType cacheType) const;
  void readCached(const std::string& url, CacheType cacheType);
  void download(const std::string& url, CacheType cacheType);
  void complete(const std::string& url, CacheType cacheType, const platform::HttpResponse& response);
  void save(const std::string& url, CacheType cacheType, const platform::HttpResponse& response);
  void decode(const std::string& url, CacheType cacheType, Arrival decoded, const std::string* unsaved = nullptr);
  void answer(const std::string& url, const Result& result);
  void dropUnawaited();
  void trim(CacheType cacheType);

  platform::Http& http_;
  platform::Files& files_;
  std::string ownOrigin_;
  std::map<std::string, Job> loadingJobs_;  // from the start of a read or download to the end of its decode
  std::list<Waiters> answering_;            // the waiters of finished loads, who can be cancelled until their turn
  base::Lifetime lifetime_;
};

}  // namespace poker
