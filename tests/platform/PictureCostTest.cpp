/*
 * Decodes costly pictures, some built in code and the rest read from a folder of seeds, and holds
 * the memory and processor time of each to a limit. The memory limit grows with the size that
 * pictureSize() reports, so a file that hides its true size is measured against the small one.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/HostilePictures.h"
#include "support/Cost.h"

namespace {

using namespace hostile;

struct Case {
  std::string name, file;
  // GoogleTest finds this overload and prints the name in place of the file's bytes.
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

std::vector<Case> cases() {
  std::vector<Case> all = {{"JpegHidingALargeFrameBehindFill", jpegWithHiddenFrame(12000)},
                           {"PngBehindCompressedTexts", pngWithTexts(120)},
                           {"ProgressiveJpegWithEmptyScans", jpegWithEmptyScans(4096, 10000)},
                           {"PngWhoseImageDataGoesOnPastItsRow", pngWithLongData(4)}};
  for (const auto& entry : std::filesystem::directory_iterator(PICTURE_SEEDS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    // The file name becomes part of a test name, in which GoogleTest takes only letters, digits
    // and underscores.
    all.push_back({"Seed_" + entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
  }
  return all;
}

class Costing : public testing::TestWithParam<Case> {};

INSTANTIATE_TEST_SUITE_P(Files, Costing, testing::ValuesIn(cases()), [](const auto& info) { return info.param.name; });

// No file from outside costs more than three times the bitmap of the size that passed the check, and 16 MiB, nor more
// than 2 s of a processor.
TEST_P(Costing, StaysWithinItsSize) {
  const std::string& file = GetParam().file;
  // A refused file is held to the limit of a default PixelSize.
  const platform::PixelSize size = platform::pictureSize(file).value_or(platform::PixelSize{});
  const support::Cost cost = support::costOf([&] { (void)platform::decodePicture(file); });
  if (support::countsAllocations()) {
    EXPECT_LE(cost.bytes, support::mostPictureBytes(size.width, size.height)) << size.width << " x " << size.height;
  }
  EXPECT_LE(cost.seconds, support::kMostPictureSeconds);
}

}  // namespace
