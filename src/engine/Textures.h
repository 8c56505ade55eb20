#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Decodes.h"
#include "engine/Picture.h"
#include "engine/Sheet.h"

namespace base {
class Json;
}
namespace platform {
class Files;
class Resources;
}  // namespace platform

namespace engine {

// The cache of pictures and the list of loaded sheets. Screens rarely call it: a name converts to a Picture.
class Textures {
 public:
  Textures(const platform::Resources& resources, const platform::Files& files, Decoding decoding = Decoding::atOnce)
      : resources_(resources), files_(files), decodes_(decoding) {}

  // A resource path or "#frame". One that is not there is reported as missing and comes back empty.
  Picture picture(std::string_view name);
  // The same question, without a report.
  bool has(std::string_view name);

  // Pictures from outside, by full path. They are decoded at once, and come back empty without a report when they are
  // absent, broken or absurdly large.
  Picture loadFile(const std::string& path);
  // Reads the file again. Nodes that show the old picture keep it.
  Picture reloadFile(const std::string& path);
  static Picture fromBytes(std::string name, std::string file);

  // Pictures from other players, decoded away from the frame: `done` gets the picture, or an empty one, at a later
  // frame unless nobody awaits it by then (inside the call where pictures are decoded at once). It keeps the pixels
  // that `keeping` asks for, so that nothing decodes the file again while it is held.
  using Arrival = std::function<void(const Picture&)>;
  // The file's picture from now on.
  void decodeFile(Awaited awaited, const std::string& path, Arrival done, Keeping keeping = {});
  void decodeBytes(Awaited awaited, std::string name, std::string file, Arrival done, Keeping keeping = {});
  // What loadFile() or decodeFile() made of the file, while something holds it; nothing is read. The pixels of the
  // latest pictures that decodeFile() made are kept here as well until purgeUnused(), as many as kKeptBytes, so that
  // another player's picture shown again, at another seat or after a moment away, comes at once. Only those pixels:
  // what drawing a picture made of it, on the graphics card or smaller, goes when nothing shows it.
  Picture heldFile(const std::string& path);
  static constexpr std::size_t kKeptBytes = 16 << 20;
  // Once a frame: the decodes that have ended.
  void handBack() { decodes_.handBack(); }
  // Waits for every decode asked for, and hands them back.
  void finishDecodes() { decodes_.finish(); }
  // How many files of other players were decoded, or are being decoded.
  std::uint64_t decodesTaken() const { return decodes_.taken(); }

  Sheet loadSheet(std::string_view path);
  // Frames that were cut elsewhere, as a loaded sheet.
  Sheet addSheet(std::shared_ptr<const SheetFrames> frames);
  // A sheet whose frames are reached only through its handle.
  Sheet loadPrivateSheet(std::string_view path);
  // A JSON resource that describes something drawn; null, and reported as missing, when it cannot be read.
  base::Json description(std::string_view path) const;

  // Drops the cached pictures that nothing else holds.
  void purgeUnused();
  // Makes every later load read the resources afresh, as is needed after a patch. What is held stays as it is.
  void clear();

 private:
  Picture find(std::string_view name);
  struct Kept;
  void hold(const std::string& path, const Picture& picture, const Kept* kept = nullptr);
  Picture findFrame(std::string_view name) const;
  std::shared_ptr<const SheetFrames> readSheet(std::string_view path);

  const platform::Resources& resources_;
  const platform::Files& files_;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::map<std::string, std::weak_ptr<PictureData>> downloads_;  // while something holds them
  struct Kept {
    std::string path;
    platform::PixelSize size;
    std::shared_ptr<const platform::Bitmap> pixels, round;
    std::size_t bytes = 0;
  };
  std::deque<Kept> kept_;  // the latest first
  std::size_t keptBytes_ = 0;
  std::map<std::string, std::weak_ptr<const SheetFrames>, std::less<>> sheetsByPath_;
  std::vector<std::weak_ptr<const SheetFrames>> sheets_;  // in the order loaded
  Decodes decodes_;
};

}  // namespace engine
