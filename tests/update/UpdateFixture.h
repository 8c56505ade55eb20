/*
 * Gives the tests that derive from it a package folder with two files and a fake web host. A test
 * fills hosted with bodies keyed by the part of the URL after kHost, moves clock and polls http by
 * hand, and reads the outcome through served.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "platform/desktop/PhysfsResources.h"
#include "support/doubles/FakeHttp.h"
#include "support/doubles/ManualClock.h"
#include "support/doubles/TempFiles.h"

namespace update {

// A package on disk, and a web host that serves what a test puts into `hosted`.
class UpdateFixture : public testing::Test {
 protected:
  static inline const std::string kHost = "http://patches.test/";

  UpdateFixture() {
    files.write(package + "a.png", "packaged a");
    files.write(package + "lang.json", "packaged texts");
    // hosted and latency are looked up for each request, so a test may change them between
    // requests.
    http.setFarEnd([this](const platform::HttpRequest& request) -> support::FakeHttp::Answer {
      const auto found = hosted.find(request.url.substr(kHost.size()));
      if (found == hosted.end()) return {{.status = 404}, latency};
      return {{.status = 200, .body = found->second}, latency};
    });
  }

  std::string served(const std::string& path) const { return resources.read(path).value_or("none"); }

  // Has to be declared before package, which is built from it.
  support::TempFiles files;
  const std::string package = files.path("package/");
  platform::PhysfsResources resources;
  support::ManualClock clock;
  support::FakeHttp http{clock};
  std::map<std::string, std::string> hosted;
  base::Seconds latency = 0.05s;
};

}  // namespace update
