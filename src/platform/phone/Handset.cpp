#include "platform/phone/Handset.h"

#include <cmath>
#include <random>

#include "base/Digest.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/TextShaper.h"

namespace platform {
namespace {

constexpr std::string_view kDeviceIdKey = "phone.deviceId";
constexpr std::size_t kIdLength = 16;
constexpr const char* kEllipsis = "..";
constexpr const char* kGalleryPicture = "gallery/sunset.png";
constexpr int kPictureSide = 200;

std::string keptDeviceId(KeyValueStore& storage) {
  if (auto kept = storage.get(kDeviceIdKey)) return *kept;
  std::random_device entropy;
  auto id = base::md5Hex(base::fill("%d %d %d", entropy(), entropy(), entropy())).substr(0, kIdLength);
  storage.put(kDeviceIdKey, id);
  return id;
}

// A sun going down over the sea; x and y run from 0 to 1, y downwards.
std::uint32_t sunsetAt(double x, double y) {
  constexpr double kHorizon = 0.62;
  const auto rgb = [](double r, double g, double b) {
    return 0xFF000000u | static_cast<unsigned>(r) << 16 | static_cast<unsigned>(g) << 8 | static_cast<unsigned>(b);
  };
  if (y > kHorizon) {
    const double glitter = std::exp(-40 * (x - 0.5) * (x - 0.5)) * (0.6 + 0.4 * std::sin(y * 110));
    return rgb(30 + 210 * glitter, 50 + 130 * glitter, 120);
  }
  if (std::hypot(x - 0.5, y - 0.55) < 0.19) return rgb(255, 228, 130);
  const double low = y / kHorizon;
  return rgb(90 + 165 * low, 45 + 95 * low, 150 - 80 * low);
}

Bitmap sunset() {
  Bitmap bitmap({kPictureSide, kPictureSide});
  for (int y = 0; y < kPictureSide; ++y) {
    for (int x = 0; x < kPictureSide; ++x) bitmap.at(x, y) = sunsetAt(1.0 * x / kPictureSide, 1.0 * y / kPictureSide);
  }
  return bitmap;
}

std::string resultOf(Answer answer, std::string accepted) {
  if (answer == Answer::Accept) return accepted;
  return answer == Answer::Cancel ? "canceled" : "failed";
}

}  // namespace

Handset::Handset(PhoneOptions options, KeyValueStore& storage, Files& files, TextShaper& shaper)
    : store(storage), identity_(std::move(options)), files_(files), shaper_(shaper) {
  if (identity_.deviceId.empty()) identity_.deviceId = keptDeviceId(storage);
}

std::string Handset::idFor(std::string_view purpose) const {
  return base::md5Hex(identity_.deviceId + std::string(purpose)).substr(0, kIdLength);
}

std::string Handset::model() const {
  const bool phone = identity_.kind == DeviceKind::Android || identity_.kind == DeviceKind::Ios;
  return phone ? "Simulated phone" : "Desktop";
}

std::string Handset::socialLogin() const { return resultOf(script.socialLogin, "sim." + idFor("social")); }

std::string Handset::shareResult() const { return resultOf(script.sharing, "success"); }

std::string Handset::pickPicture() {
  if (script.picking != Answer::Accept) return {};
  if (script.picture) return *script.picture;
  const auto path = files_.writablePath() + kGalleryPicture;
  return files_.write(path, encodePng(sunset())) ? path : std::string();
}

std::string Handset::fitText(const std::string& text, float fontSize, float width) {
  const auto fits = [&](const std::string& candidate) {
    return shaper_.measure({.text = candidate, .fontSize = fontSize}).width <= width;
  };
  if (fits(text)) return text;

  const auto cut = [&](std::size_t count) { return std::string(base::utf8::firstCharacters(text, count)) + kEllipsis; };
  std::size_t fitting = 0, tooLong = base::utf8::length(text);
  while (fitting + 1 < tooLong) {
    const auto middle = (fitting + tooLong) / 2;
    (fits(cut(middle)) ? fitting : tooLong) = middle;
  }
  return cut(fitting);
}

void Handset::answerLater(NativeCallback callback, base::Json value) {
  if (callback) answers_.emplace_back(std::move(callback), std::move(value));
}

void Handset::deliverAnswers() {
  // Answers to calls made meanwhile wait for the next frame.
  for (auto due = answers_.size(); due > 0; --due) {
    const auto [callback, value] = std::move(answers_.front());
    answers_.pop_front();
    callback(value);
  }
}

}  // namespace platform
