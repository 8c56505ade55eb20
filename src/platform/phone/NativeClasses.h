#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/NativeCalls.h"

namespace platform {

class Handset;

// The arguments of one call as a simulated method reads them. Asking for one that is not there throws.
class Invocation {
 public:
  explicit Invocation(const NativeArguments& arguments) : arguments_(arguments) {}

  const base::Json& at(std::size_t position) const;
  std::string text(std::size_t position) const { return at(position).asString(); }
  std::string text(std::string_view name) const;
  const NativeCallback& callback() const;

 private:
  const NativeArguments& arguments_;
};

// The methods that a simulated system offers, by class and name.
class NativeClasses {
 public:
  virtual ~NativeClasses() = default;

  NativeResult call(std::string_view className, std::string_view method, const NativeArguments& arguments) const;

 protected:
  // A method with no arguments and a result.
  void query(std::string_view className, std::string_view method, std::function<base::Json()> body);
  // A method with no result; without a body it is accepted and has no effect that the app could see.
  void command(std::string_view className, std::string_view method, std::function<void(const Invocation&)> body = {});
  void function(std::string_view className, std::string_view method, std::function<base::Json(const Invocation&)> body);

 private:
  std::map<std::pair<std::string_view, std::string_view>, std::function<base::Json(const Invocation&)>> methods_;
};

std::unique_ptr<NativeClasses> makeAndroidClasses(Handset& handset);
std::unique_ptr<NativeClasses> makeIosClasses(Handset& handset);

}  // namespace platform
