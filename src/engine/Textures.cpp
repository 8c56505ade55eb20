#include "engine/Textures.h"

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
  const auto pixels = platform::pictureSize(file);
  if (!pixels) return {};
  const Size size{static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
  return Picture(std::make_shared<PictureData>(
      std::move(name), size, [file = std::move(file)] { return platform::decodePicture(file); },
      PictureData::Painting::anywhere));
}

// Pixels that were decoded already, which any thread may copy, of the size that the file gave.
Picture heldPicture(std::string name, Decoded decoded) {
  if (decoded.pixels.empty()) return {};
  const Size size{static_cast<float>(decoded.size.width), static_cast<float>(decoded.size.height)};
  const auto data = std::make_shared<PictureData>(
      std::move(name), size,
      [pixels = std::make_shared<const platform::Bitmap>(std::move(decoded.pixels))] { return *pixels; },
      PictureData::Painting::anywhere);
  data->keepRound(std::move(decoded.round));
  return Picture(data);
}

std::string besidePath(std::string_view path, const std::string& name) {
  return std::string(path.substr(0, path.rfind('/') + 1)) + name;
}

}  // namespace

Picture Textures::picture(std::string_view name) {
  Picture found = find(name);
  if (!found) services().reportMissing("picture " + std::string(name));
  return found;
}

bool Textures::has(std::string_view name) { return static_cast<bool>(find(name)); }

Picture Textures::find(std::string_view name) {
  if (name.starts_with(kFrameMark)) return findFrame(name.substr(1));
  if (const auto cached = pictures_.find(name); cached != pictures_.end()) return cached->second;
  const std::string path(name);
  Picture loaded = lazyPicture(path, resources_.read(path).value_or(""));
  if (loaded) pictures_.emplace(path, loaded);
  return loaded;
}

Picture Textures::findFrame(std::string_view name) const {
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

void Textures::hold(const std::string& path, const Picture& picture, std::size_t keptBytes) {
  std::erase_if(kept_, [&](const Kept& kept) {
    if (kept.path != path) return false;
    keptBytes_ -= kept.bytes;
    return true;
  });
  if (picture && keptBytes > 0) {
    kept_.push_front({path, picture, keptBytes});
    keptBytes_ += keptBytes;
  }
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
  return loaded && !loaded.data()->paint().empty() ? loaded : Picture();
}

void Textures::decodeFile(Awaited awaited, const std::string& path, Arrival done, Keeping keeping) {
  decodes_.decode(std::move(awaited), files_.read(path).value_or(""), keeping,
                  [this, path, done = std::move(done)](Decoded decoded) {
                    const std::size_t bytes =
                        sizeof(std::uint32_t) * (decoded.pixels.pixels.size() + decoded.round.pixels.size());
                    const Picture picture = heldPicture(path, std::move(decoded));
                    hold(path, picture, bytes);
                    done(picture);
                  });
}

void Textures::decodeBytes(Awaited awaited, std::string name, std::string file, Arrival done, Keeping keeping) {
  decodes_.decode(std::move(awaited), std::move(file), keeping,
                  [name = std::move(name), done = std::move(done)](Decoded decoded) {
                    done(heldPicture(name, std::move(decoded)));
                  });
}

Picture Textures::heldFile(const std::string& path) const {
  const auto held = downloads_.find(path);
  return held != downloads_.end() ? Picture(held->second.lock()) : Picture();
}

Sheet Textures::loadSheet(std::string_view path) { return addSheet(readSheet(path)); }

Sheet Textures::addSheet(std::shared_ptr<const SheetFrames> frames) {
  std::erase_if(sheets_, [&](const auto& sheet) { return sheet.expired() || sheet.lock() == frames; });
  if (frames) sheets_.push_back(frames);
  return Sheet(frames);
}

Sheet Textures::loadPrivateSheet(std::string_view path) { return Sheet(readSheet(path)); }

std::shared_ptr<const SheetFrames> Textures::readSheet(std::string_view path) {
  auto& known = sheetsByPath_[std::string(path)];
  if (auto frames = known.lock()) return frames;
  const base::Json sheet = description(path);
  const Picture image = sheet.isNull() ? Picture() : picture(besidePath(path, sheet["image"].asString()));
  if (!image) return nullptr;

  const auto frames = std::make_shared<SheetFrames>();
  for (const auto& [name, box] : sheet["frames"].members()) {
    const platform::PixelRect rect{box[0].asInt(), box[1].asInt(), box[2].asInt(), box[3].asInt()};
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
  const auto unused = [](const auto& entry) { return !entry.second.shared(); };
  std::erase_if(pictures_, unused);
  kept_.clear();
  keptBytes_ = 0;
  std::erase_if(downloads_, [](const auto& entry) { return entry.second.expired(); });
}

void Textures::clear() {
  pictures_.clear();
  sheetsByPath_.clear();
}

}  // namespace engine
