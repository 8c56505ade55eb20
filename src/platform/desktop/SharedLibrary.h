#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A shared library opened while the program runs, in a scope of its own: neither its symbols nor those of the
// libraries that it needs join the program's, so they lengthen no later look-up. It stays open to the end.
class SharedLibrary {
 public:
  // Throws, naming it, when it or a library that it needs cannot be opened.
  explicit SharedLibrary(std::string name);

  const std::string& name() const { return name_; }

  // The function of that name, typed from its declaration: function<decltype(&::f)>("f"). Throws when it has none.
  template <class Function>
  Function function(const char* symbol) const {
    return reinterpret_cast<Function>(address(symbol));
  }

 private:
  void* address(const char* symbol) const;

  std::string name_;
  void* handle_;
};

// Libraries that the program can start without, opened one after another on a thread of their own once it has started.
class LateLibraries {
  struct Shelf;

 public:
  // One of them. Copies share it.
  class Library {
   public:
    // Whether it is open or has failed, so that get() would not wait. Opens nothing.
    bool isSettled() const;
    // Waits for it, opening it next if the others have not been begun; throws why it could not be opened.
    const SharedLibrary& get() const;

   private:
    friend class LateLibraries;
    Library(std::shared_ptr<Shelf> shelf, std::size_t index) : shelf_(std::move(shelf)), index_(index) {}

    std::shared_ptr<Shelf> shelf_;
    std::size_t index_;
  };

  // In the order in which they are to be opened. Nothing is opened yet.
  explicit LateLibraries(std::vector<std::string> names);
  ~LateLibraries();
  LateLibraries(const LateLibraries&) = delete;
  LateLibraries& operator=(const LateLibraries&) = delete;

  // One library, opened here and now: throws as SharedLibrary does.
  static Library openNow(std::string name);

  // Begins opening them, unless a wait for one has begun it already.
  void open();

  // One of the names given.
  Library library(std::string_view name) const;

  // Throws the first failure to open one, without waiting for those still to be opened.
  void throwIfAnyFailed() const;

 private:
  std::shared_ptr<Shelf> shelf_;
};

using LateLibrary = LateLibraries::Library;

// Those that the client does without until its first frame is drawn: sound, the web, text and the keyring, with
// everything that they need. Each is opened when first waited for, and all once open() is called.
LateLibraries& programLibraries();

}  // namespace platform
