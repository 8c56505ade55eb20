#pragma once

#include <map>
#include <memory>

#include "platform/Http.h"
#include "platform/desktop/SharedLibrary.h"

namespace platform {

// HTTP through libcurl's multi interface. Certificates are verified, and redirects stay on http and https.
// Requests made while libcurl is still opening start at the first poll after it is open.
class CurlHttp final : public Http {
 public:
  static const char* const kLibrary;

  explicit CurlHttp(LateLibrary curl = LateLibraries::openNow(kLibrary));
  ~CurlHttp() override;

  Id send(HttpRequest request, Completion completion) override;
  void cancel(Id id) override;
  void poll() override;

 private:
  struct Curl;
  class Transfer;
  struct Waiting {
    HttpRequest request;
    Completion completion;
  };

  void startWaiting();
  void collectFinished();
  void report(Id id);

  LateLibrary library_;
  std::unique_ptr<Curl> curl_;
  std::map<Id, Waiting> waiting_;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  Id lastId_ = 0;
};

}  // namespace platform
