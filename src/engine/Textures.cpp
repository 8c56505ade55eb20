/*
 * Finds and loads pictures by three routes: resources through a cache that owns them, "#" names
 * through the loaded sheets, and files through weak entries backed by a limited store of decoded
 * pixels. Lookups by picture(), and descriptions, report what is missing, while the file routes
 * just give an empty picture. Decoding in the background ends in the same hold() as a direct load,
 * so later requests for a path find either result.
 */
#include "engine/Textures.h"

#include <algorithm>

#include "base/Json.h"
#include "engine/Services.h"
#include "engine/drawing/PictureData.h"
#include "engine/drawing/SheetFrames.h"
#include "platform/Files.h"
#include "platform/Resources.h"

namespace engine {
namespace {

constexpr char kFrameMark = '#';

// Sized from the file's header and decoded when it is first drawn.
Picture lazyPicture(std::string name, std::string file) {
  // Only the encoded bytes are kept until the first draw. Bytes whose size cannot be read give an
  // empty picture.
  const auto pixels = platform::pictureSize(file);
  if (!pixels) return {};
  const Size size{static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
  return Picture(std::make_shared<PictureData>(
      std::move(name), size, [file = std::move(file)] { return platform::decodePicture(file); },
      PictureData::Painting::anywhere));
}

using Pixels = std::shared_ptr<const platform::Bitmap>;

// Pixels that were decoded already, which any thread may copy, of the size that the file gave.
Picture heldPicture(std::string name, const platform::PixelSize& pixelSize, Pixels pixels, Pixels round) {
  const Size size{static_cast<float>(pixelSize.width), static_cast<float>(pixelSize.height)};
  const auto data = std::make_shared<PictureData>(
      std::move(name), size, [pixels = std::move(pixels)] { return *pixels; }, PictureData::Painting::anywhere);
  data->keepRound(std::move(round));
  return Picture(data);
}

Picture heldPicture(std::string name, Decoded decoded) {
  if (decoded.pixels.empty()) return {};
  return heldPicture(std::move(name), decoded.size, std::make_shared<const platform::Bitmap>(std::move(decoded.pixels)),
                     std::make_shared<const platform::Bitmap>(std::move(decoded.round)));
}

// "ui/menu.sheet" and "menu.png" give "ui/menu.png". Without a slash rfind returns npos, which
// wraps to 0 when 1 is added, so the name stands alone.
std::string besidePath(std::string_view path, const std::string& name) {
  return std::string(path.substr(0, path.rfind('/') + 1)) + name;
}

}  // namespace

Picture Textures::picture(std::string_view name) {
  Picture found = find(name);
  if (!found) services().reportMissing("picture " + std::string(name));
  return found;
}

// Loads and caches the picture as picture() would, but reports nothing.
bool Textures::has(std::string_view name) { return static_cast<bool>(find(name)); }

Picture Textures::find(std::string_view name) {
  if (name.starts_with(kFrameMark)) return findFrame(name.substr(1));
  if (const auto cached = pictures_.find(name); cached != pictures_.end()) return cached->second;
  const std::string path(name);
  Picture loaded = lazyPicture(path, resources_.read(path).value_or(""));
  // Failures are not cached, so a missing name is read again at each request.
  if (loaded) pictures_.emplace(path, loaded);
  return loaded;
}

Picture Textures::findFrame(std::string_view name) const {
  // Newest first, so the sheet loaded last wins. A sheet that has gone locks to null and yields no
  // frame.
  for (auto sheet = sheets_.rbegin(); sheet != sheets_.rend(); ++sheet) {
    if (Picture frame = Sheet(sheet->lock()).frame(name)) return frame;
  }
  return {};
}

Picture Textures::loadFile(const std::string& path) {
  const Picture held = heldFile(path);
  return held ? held : reloadFile(path);
}

Picture Textures::reloadFile(const std::string& path) {
  Picture loaded = fromBytes(path, files_.read(path).value_or(""));
  hold(path, loaded);
  return loaded;
}

// Replaces all that is known of the path, so older pixels cannot come back after a reload. An
// empty picture just makes the path forgotten. Pixels larger than the whole budget are not stored,
// as they would push out everything else.
void Textures::hold(const std::string& path, const Picture& picture, const Kept* kept) {
  std::erase_if(kept_, [&](const Kept& earlier) {
    if (earlier.path != path) return false;
    keptBytes_ -= earlier.bytes;
    return true;
  });
  if (picture && kept && kept->bytes <= kKeptBytes) {
    kept_.push_front(*kept);
    keptBytes_ += kept->bytes;
  }
  // The back holds what was stored longest ago; heldFile does not move an entry forward, so use
  // does not protect it. The loop stops at the newest entry at the latest, since that one fits the
  // budget alone.
  while (keptBytes_ > kKeptBytes) {
    keptBytes_ -= kept_.back().bytes;
    kept_.pop_back();
  }
  std::erase_if(downloads_, [](const auto& entry) { return entry.second.expired(); });
  downloads_.erase(path);
  if (picture) downloads_.emplace(path, picture.data()->shared_from_this());
}

Picture Textures::fromBytes(std::string name, std::string file) {
  Picture loaded = lazyPicture(std::move(name), std::move(file));
  // A readable header does not prove that the rest decodes, so the picture is painted once here to
  // find out.
  return loaded && !loaded.data()->paint().empty() ? loaded : Picture();
}

void Textures::decodeFile(Awaited awaited, const std::string& path, Arrival done, Keeping keeping) {
  decodes_.decode(
      std::move(awaited), files_.read(path).value_or(""), keeping,
      [this, path, done = std::move(done)](Decoded decoded) {
        // Counted before the bitmaps are moved away below. Both count: 10000 pixels and a cut-out
        // of 2500 make 50000 bytes.
        const std::size_t bytes = sizeof(std::uint32_t) * (decoded.pixels.pixels.size() + decoded.round.pixels.size());
        const Kept kept{path, decoded.size, std::make_shared<const platform::Bitmap>(std::move(decoded.pixels)),
                        std::make_shared<const platform::Bitmap>(std::move(decoded.round)), bytes};
        const Picture picture =
            kept.pixels->empty() ? Picture() : heldPicture(path, kept.size, kept.pixels, kept.round);
        // Held before the callback runs, so that a request for the same path from inside it finds
        // this picture.
        hold(path, picture, &kept);
        done(picture);
      });
}

void Textures::decodeBytes(Awaited awaited, std::string name, std::string file, Arrival done, Keeping keeping) {
  decodes_.decode(std::move(awaited), std::move(file), keeping,
                  [name = std::move(name), done = std::move(done)](Decoded decoded) {
                    done(heldPicture(name, std::move(decoded)));
                  });
}

// A picture still in use is shared; otherwise one is built from the stored pixels without reading
// or decoding the file. An empty result means that neither is there.
Picture Textures::heldFile(const std::string& path) {
  if (const auto held = downloads_.find(path); held != downloads_.end()) {
    if (auto data = held->second.lock()) return Picture(std::move(data));
  }
  const auto kept = std::ranges::find(kept_, path, &Kept::path);
  if (kept == kept_.end()) return {};
  const Picture picture = heldPicture(path, kept->size, kept->pixels, kept->round);
  // Overwrites, because an expired entry may still stand under this path and emplace would leave
  // it.
  downloads_.insert_or_assign(path, picture.data()->shared_from_this());
  return picture;
}

Sheet Textures::loadSheet(std::string_view path) { return addSheet(readSheet(path)); }

Sheet Textures::addSheet(std::shared_ptr<const SheetFrames> frames) {
  // A sheet that is loaded again is taken out and put at the end, so it becomes the newest and
  // wins shared names.
  std::erase_if(sheets_, [&](const auto& sheet) { return sheet.expired() || sheet.lock() == frames; });
  if (frames) sheets_.push_back(frames);
  return Sheet(frames);
}

// Not entered in sheets_, so "#" names do not reach its frames through this call.
Sheet Textures::loadPrivateSheet(std::string_view path) { return Sheet(readSheet(path)); }

std::shared_ptr<const SheetFrames> Textures::readSheet(std::string_view path) {
  // The entry is weak and does not keep the sheet loaded. After a failure it stays empty, so the
  // next call tries again.
  auto& known = sheetsByPath_[std::string(path)];
  if (auto frames = known.lock()) return frames;
  const base::Json sheet = description(path);
  // Without a description the image is not asked for, so only the sheet's file is reported.
  const Picture image = sheet.isNull() ? Picture() : picture(besidePath(path, sheet["image"].asString()));
  if (!image) return nullptr;

  const auto frames = std::make_shared<SheetFrames>();
  for (const auto& [name, box] : sheet["frames"].members()) {
    const platform::PixelRect rect{box[0].asInt(), box[1].asInt(), box[2].asInt(), box[3].asInt()};
    // A frame with an empty box is left out and is then like a name that is not there.
    if (!rect.empty())
      frames->byName.emplace(name, Picture(std::make_shared<PictureData>(kFrameMark + name, image, rect)));
  }
  known = frames;
  return frames;
}

base::Json Textures::description(std::string_view path) const {
  base::Json json = base::Json::decode(resources_.read(std::string(path)).value_or(""));
  if (json.isNull()) services().reportMissing("file " + std::string(path));
  return json;
}

void Textures::purgeUnused() {
  // A picture with a single owner is held by the cache alone. File pictures still in use keep
  // their weak entries, so heldFile finds them even though the stored pixels are dropped.
  const auto unused = [](const auto& entry) { return !entry.second.shared(); };
  std::erase_if(pictures_, unused);
  kept_.clear();
  keptBytes_ = 0;
  std::erase_if(downloads_, [](const auto& entry) { return entry.second.expired(); });
}

// Pictures and sheets already handed out stay good, as each handle shares ownership of its data.
void Textures::clear() {
  pictures_.clear();
  sheetsByPath_.clear();
}

}  // namespace engine
