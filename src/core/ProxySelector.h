#pragma once

#include <optional>
#include <string>
#include <vector>

namespace poker {

// Walks once through a list of proxy addresses, and stays on the last.
class ProxySelector {
 public:
  explicit ProxySelector(std::vector<std::string> proxyList = {}) : proxyList_(std::move(proxyList)) {}

  // Starts again at the first.
  void setProxyList(std::vector<std::string> proxyList) { *this = ProxySelector(std::move(proxyList)); }
  const std::vector<std::string>& getProxyList() const { return proxyList_; }
  bool hasProxy() const { return !proxyList_.empty(); }

  std::optional<std::string> getCurrentProxy() const {
    return hasProxy() ? std::optional(proxyList_[index_]) : std::nullopt;
  }
  std::optional<std::string> getNextProxy() {
    if (hasMoreProxy()) ++index_;
    return getCurrentProxy();
  }
  bool hasMoreProxy() const { return leftProxyNum() > 1; }
  // The current one included.
  std::size_t leftProxyNum() const { return proxyList_.size() - index_; }

 private:
  std::vector<std::string> proxyList_;
  std::size_t index_ = 0;
};

}  // namespace poker
