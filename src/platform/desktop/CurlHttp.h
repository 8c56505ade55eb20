#pragma once

#include <map>
#include <memory>

#include "platform/Http.h"

namespace platform {

// HTTP through libcurl's multi interface. Certificates are verified, and redirects stay on http and https.
class CurlHttp final : public Http {
 public:
  CurlHttp();
  ~CurlHttp() override;

  Id send(HttpRequest request, Completion completion) override;
  void cancel(Id id) override;
  void poll() override;

 private:
  class Transfer;

  void collectFinished();
  void report(Id id);

  void* multi_ = nullptr;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  Id lastId_ = 0;
};

}  // namespace platform
