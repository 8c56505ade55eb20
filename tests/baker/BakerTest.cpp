/*
 * Runs the baker program through the shell on a small temporary project and checks the files,
 * pixels and messages that it leaves. A test writes a catalogue and its assets, bakes, then reads
 * the results under out, where common holds what all markets share and a folder per market holds
 * the rest. Several tests bake again in the same project, so each step depends on the output of
 * the one before. The last test is different: it checks the real project's baked sounds.
 */
#include <cairo.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kClear = 0;

// A file that cannot be opened reads as empty text, which the comparison of markets below relies
// on.
std::string read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Holds a decoded picture for reading single pixels. Copies share one surface, and the last of
// them destroys it.
class Png {
 public:
  explicit Png(const fs::path& path)
      : surface_(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy) {
    // Cairo reports a missing or broken file through the status of the surface that it returns,
    // not through a null pointer. The deleter releases that surface too when the constructor
    // throws.
    if (cairo_surface_status(surface_.get())) throw std::runtime_error("no picture at " + path.string());
  }

  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  std::uint32_t at(int x, int y) const {
    // Indexing by width works because a row of 32-bit pixels has no padding in cairo. A pixel is a
    // native integer with alpha in the top byte, so opaque red reads as 0xffff0000. Both
    // coordinates must lie inside the picture.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get()))[y * width() + x];
  }

 private:
  std::shared_ptr<cairo_surface_t> surface_;
};

// Runs the real program on a small project of its own.
class Baker : public testing::Test {
 protected:
  struct Run {
    bool succeeded;
    std::string output;
  };

  ~Baker() override { fs::remove_all(project_); }

  void write(const std::string& path, const std::string& content) {
    fs::create_directories((project_ / path).parent_path());
    // The temporary stream closes at the end of this statement, so the content is on disk before a
    // bake starts.
    std::ofstream(project_ / path) << content;
  }

  // Takes the entries without their outer brackets. Other sections go in front of them, so that
  // text must end with its own comma. Each call replaces the whole catalogue.
  void catalogue(const std::string& pictures, const std::string& otherSections = "") {
    write("assets/catalogue/shop.json", "// a comment\n{" + otherSections + R"("pictures": [)" + pictures + "]}");
  }

  // Error output joins normal output in the log, so tests find complaints there too. Runs that
  // overlap need different log names, or they would write over each other.
  Run run(const std::string& log = "log") {
    const auto command = fmt::format("cd '{}' && '{}' --out out > {} 2>&1", project_.string(), BAKER_PROGRAM, log);
    const bool succeeded = std::system(command.c_str()) == 0;
    return {succeeded, read(project_ / log)};
  }

  // Gives the files that this bake wrote.
  std::set<std::string> bake() {
    // Outputs that exist are first dated 48 hours back. Whatever is then less than 47 hours old
    // was written by this bake, so the result does not depend on how finely the file system keeps
    // time.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
    for (const auto& file : files()) fs::last_write_time(out(file), longAgo);
    const Run result = run();
    EXPECT_TRUE(result.succeeded) << result.output;
    auto written = files();
    std::erase_if(written,
                  [&](const auto& file) { return fs::last_write_time(out(file)) < longAgo + std::chrono::hours(1); });
    return written;
  }

  std::set<std::string> files() const {
    std::set<std::string> names;
    // Creating the folder first lets the walk work before any bake; the program's own .baked.json
    // is left out of the result.
    fs::create_directories(out(""));
    for (const auto& entry : fs::recursive_directory_iterator(out(""))) {
      if (entry.is_regular_file() && entry.path().filename() != ".baked.json")
        names.insert(fs::relative(entry, out("")));
    }
    return names;
  }

  fs::path out(const std::string& path) const { return project_ / "out" / path; }

 private:
  // The process id keeps test programs that run side by side apart. Tests within one process use
  // the same folder in turn, so the destructor must empty it.
  fs::path project_ = fs::temp_directory_path() / fmt::format("parlor-baker-{}", getpid());
};

TEST_F(Baker, PlacesLayersFromTheCentreWithYUp) {
  // The centre of a.png is (20, 10), so the red square at [-15, 5] is centred on pixel (5, 5). The
  // corner's box is 20 by 10 around (30, 15); inside it w is 20, so the green part is 10 wide
  // around (35, 15) and leaves (25, 15) clear. A size of 0 takes the full extent.
  catalogue(R"({"path": "a.png", "size": [40, 20], "layers": [
                 {"gradient": "#ff0000", "size": 10, "at": [-15, 5]},
                 {"corner": "#00ff00", "size": "50%", "at": ["25%", "-25%"]}]},
               {"path": "mirrored.png", "size": [80, 40], "layers": {"picture": "a.png", "size": 0, "flip": "x"}})",
            R"("templates": {"corner": {"params": {"color": "white"},
                 "layers": {"gradient": "{color}", "size": ["{w / 2}", 0], "at": ["{w / 4}", 0]}}},)");
  bake();

  const Png picture(out("common/a.png")), mirrored(out("common/mirrored.png"));
  EXPECT_EQ(picture.at(5, 5), kRed);
  EXPECT_EQ(picture.at(35, 15), kGreen);
  EXPECT_EQ(picture.at(25, 15), kClear);
  // The copy is drawn at double size and flipped, so the red square moves from the left to x 60 to
  // 80 and the green one to x 0 to 20.
  EXPECT_EQ(mirrored.at(70, 10), kRed);
  EXPECT_EQ(mirrored.at(10, 30), kGreen);
}

TEST_F(Baker, UnrollsFamiliesThroughExpressions) {
  // The name and its pattern stand on separate lines, so the program must find a declaration that
  // is broken after the equals sign.
  write("src/ui/Res.h", "inline constexpr std::string_view tier =\n    \"tier_%s.png\";");
  catalogue(
      R"({"path": "{s}{pad(n * 2 + s_i, 2)}.png", "for": {"s": ["a", "b"], "n": "4..6"}, "if": "{n != 5}", "size": 4},
               {"res": "tier", "for": {"n": "1..3"}, "size": "{2 + n * 3}",
                "layers": {"gradient": "{n <= len(colors) ? colors[n - 1] : '#0000ff'}", "size": -2}})",
      R"("values": {"colors": ["#ff0000", "#00ff00"]},)");

  // The variable s_i is the index of s, so with n = 4 a gives 8 and b gives 9, padded to 08 and
  // 09. The condition removes n = 5.
  EXPECT_THAT(bake(), ElementsAre("common/a08.png", "common/a12.png", "common/b09.png", "common/b13.png",
                                  "common/tier_1.png", "common/tier_2.png", "common/tier_3.png"));
  EXPECT_EQ(Png(out("common/tier_2.png")).width(), 8);
  EXPECT_EQ(Png(out("common/tier_2.png")).at(2, 2), kGreen);
  // Only two colours are listed, so n = 3 takes the other branch and is blue.
  EXPECT_EQ(Png(out("common/tier_3.png")).at(2, 2), kBlue);
}

TEST_F(Baker, BakesWhateverShowsAWordForEachMarket) {
  for (const std::string market : {"en", "id", "th", "cn"}) {
    write("assets/data/texts/" + market + "/lang.json", R"({"SHOP": {"BUY": ")" + market + R"( {1}"}})");
  }
  // A word reaches a picture in three ways here: directly, through a picture that contains it, and
  // through one frame of a sheet. The frame plain.png shows no word but shares the sheet, so the
  // whole sheet is made for each market.
  catalogue(R"j({"path": "title.png", "size": [90, 30], "layers": {"title": "@shop"}},
               {"path": "copy.png", "size": [90, 30], "layers": {"picture": "title.png"}},
               {"sheet": "s", "frame": "plain.png", "size": 8},
               {"sheet": "s", "frame": "buy.png", "size": [90, 30], "layers": {"text": "{word('SHOP.BUY', 5)}"}})j",
            R"("words": {"shop": ["Shop", "Shop", "ร้านค้า", "商城"]},)");
  const auto baked = bake();

  for (const std::string file : {"title.png", "copy.png", "s.png"}) {
    EXPECT_FALSE(baked.contains("common/" + file));
    // The empty string stands for a missing file, so four different entries mean that all three
    // files exist and no two are alike.
    const std::set pictures{read(out("en/" + file)), read(out("th/" + file)), read(out("cn/" + file)), std::string()};
    EXPECT_EQ(pictures.size(), 4u) << file;
  }
  // The first two wordings are equal, so these two markets must get identical files.
  EXPECT_EQ(read(out("en/title.png")), read(out("id/title.png")));
}

TEST_F(Baker, PacksFramesApartWithTheirEdgesRepeated) {
  // Sizes run from 5 by 30 for n = 0 to 29 by 14 for n = 8, and the colour changes with each
  // number, so a frame that spilled into one of another colour would show.
  catalogue(R"({"sheet": "ui/s", "frame": "{n}.png", "for": {"n": "0..8"}, "size": ["{5 + n * 3}", "{30 - n * 2}"],
                "layers": {"gradient": "{['#ff0000', '#00ff00', '#0000ff'][n % 3]}"}})");
  bake();

  const auto index = nlohmann::json::parse(read(out("common/ui/s.sheet")));
  const Png sheet(out("common/ui/" + index["image"].get<std::string>()));
  for (int n = 0; n <= 8; ++n) {
    const auto [left, top, width, height] = index["frames"].at(fmt::format("{}.png", n)).get<std::array<int, 4>>();
    EXPECT_EQ(std::pair(width, height), std::pair(5 + n * 3, 30 - n * 2));
    // The loops reach two pixels past each side, where the frame's own colour must continue.
    // Frames therefore also lie at least two pixels inside the sheet.
    for (int y = top - 2; y < top + height + 2; ++y) {
      for (int x = left - 2; x < left + width + 2; ++x)
        ASSERT_EQ(sheet.at(x, y), (std::array{kRed, kGreen, kBlue}[n % 3]));
    }
  }
}

TEST_F(Baker, AGlyphSetHasEvenDigitsAndNarrowSigns) {
  // The dot is given two names and is written once under each; the other signs checked below get
  // their names without any entry here.
  catalogue(R"({"path": "n_{g}.png", "glyphs": 40, "names": {".": ["p", "pot"]}})");
  const auto baked = bake();

  for (const char* name : {"plus", "minus", "comma", "k", "m", "b", "t", "pot"}) {
    EXPECT_TRUE(baked.contains(fmt::format("common/n_{}.png", name))) << name;
  }
  EXPECT_EQ(Png(out("common/n_1.png")).width(), Png(out("common/n_8.png")).width());
  EXPECT_LT(Png(out("common/n_p.png")).width(), Png(out("common/n_8.png")).width() * 0.7);
}

TEST_F(Baker, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  const auto writeSvg = [this](const std::string& colour) {
    write("assets/svg/a.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'><circle r='9' fill='" + colour + "'/></svg>");
  };
  // The second picture contains the first, so a change to the drawing must reach both.
  const std::string kept = R"({"path": "art.png", "size": 8, "layers": {"svg": "a.svg"}},
                              {"path": "copy.png", "size": 10, "layers": {"picture": "art.png"}})";
  writeSvg("red");
  write("assets/data/config.json", "{}");
  catalogue(kept + R"(, {"path": "other.jpg", "size": 8})");
  // Four files: the two kept pictures, other.jpg, and config.json copied from the data folder.
  EXPECT_EQ(bake().size(), 4u);

  // The source is written again with the same content, so a newer date alone must not cause work.
  writeSvg("red");
  EXPECT_THAT(bake(), IsEmpty());

  writeSvg("blue");
  EXPECT_THAT(bake(), ElementsAre("common/art.png", "common/copy.png"));
  EXPECT_EQ(Png(out("common/copy.png")).at(4, 4), kBlue);

  // A missing output is made again although its source is unchanged, and a picture that has left
  // the catalogue loses its file.
  fs::remove(out("common/config.json"));
  catalogue(kept);
  EXPECT_THAT(bake(), ElementsAre("common/config.json"));
  EXPECT_FALSE(exists(out("common/other.jpg")));
}

TEST_F(Baker, TwoBakesAtOnceDoTheWorkOnce) {
  catalogue(R"({"path": "{n}.png", "for": {"n": "1..40"}, "size": 300, "layers": {"night": "", "seed": "{n}"}})");
  auto other = std::async(std::launch::async, [this] { return run("other"); });
  // The first run happens while the other is in progress; waiting for the other one before it
  // would put them in sequence.
  const Run first = run(), second = other.get();

  EXPECT_TRUE(first.succeeded && second.succeeded);
  // Exactly one summary may appear in both logs together, so the run that finds the work done
  // prints nothing and still succeeds. That also makes the order of joining irrelevant.
  EXPECT_EQ(first.output + second.output, "baked 40 of 40, removed 0\n");
}

TEST_F(Baker, AMistakeFailsEveryBakeAndNamesItsPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"plate": "red", "raduis": 3})", "unknown parameter \"raduis\""},
      {R"({"plaet": "red"})", "no such painter"},
      {R"({"plate": "reed"})", "unknown colour"},
      {R"({"text": "@nowhere"})", "no word \"nowhere\""},
      {R"({"text": "@short"})", "four wordings"},
      {R"({"text": "\udbc4\ude34"})", "no font has"},
      {R"({"text": "win 🎁"})", "holds a pictogram"},
      {R"({"pictogram": "abc"})", "not one pictogram"},
      {R"({"text": "{n + 1}"})", "unknown variable"},
      {R"({"card": "1h"})", "no card"},
      {R"({"picture": "bad.png"})", "contains itself"},
      {R"({"page": ["one", "two", "three", "four"]})", "too long"},
  };
  for (const auto& [layer, complaint] : cases) {
    catalogue(R"({"path": "bad.png", "size": 40, "layers": )" + layer + "}", R"("words": {"short": ["Hi"]},)");
    // The second attempt proves that a failed picture is not recorded as done.
    for (int attempt = 0; attempt < 2; ++attempt) {
      const Run result = run();
      EXPECT_FALSE(result.succeeded) << layer;
      EXPECT_THAT(result.output, AllOf(HasSubstr("shop.json: bad.png"), HasSubstr(complaint)));
    }
  }
}

TEST_F(Baker, RefusesAPathThatIsTakenOrLeavesTheFolder) {
  // The first family has no variable in its path, so both members are a.png. In the second case
  // the sheet's own image would be s.png, which a plain picture already claims.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"path": "a.png", "for": {"n": "1..2"}, "size": 4})", "already in shop.json"},
      {R"({"path": "s.png", "size": 4}, {"sheet": "s", "frame": "a.png", "size": 4})", "also made by"},
      {R"({"path": "../../a.png", "size": 4})", "not a plain path"},
  };
  for (const auto& [pictures, complaint] : cases) {
    catalogue(pictures);
    EXPECT_THAT(run().output, HasSubstr(complaint));
    // Nothing at all may be written, not even the first of two pictures that clash.
    EXPECT_THAT(files(), IsEmpty());
  }
}

TEST_F(Baker, AMusicLoopLastsExactlyItsBeats) {
  // The bar line takes no time, so the notes make four steps of 0.25 s: one second, or 44100
  // samples at 44.1 kHz. The ring and the reverb must not lengthen the loop.
  write("assets/sounds/a.json", R"({"instruments": {"beep": "synth {d} sine {f}"}, "sounds": [{"path": "a.ogg",
    "step": 0.25, "reverb": 30, "loop": true, "voices": [{"play": "beep", "notes": "C4 . | . E4+G4", "ring": 2}]}]})");
  bake();

  const auto command = fmt::format("test $(sox --info -s '{}') = 44100", out("common/a.ogg").string());
  EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(ShippedSounds, EveryPathOfAudioIsBaked) {
  // The text needs a name of its own, because the regex iterator keeps pointing into it.
  const std::string header = read(PROJECT_FOLDER "/src/ui/Audio.h");
  const std::regex path(R"(sounds/[\w/]+\.ogg)");
  int count = 0;
  for (std::sregex_iterator match(header.begin(), header.end(), path), end; match != end; ++match, ++count) {
    EXPECT_THAT(read(BAKED_FOLDER "/common/" + match->str()), testing::StartsWith("OggS")) << match->str();
  }
  // Without this check, a header that could not be read or matched no path would pass with nothing
  // tested.
  EXPECT_GT(count, 0);
}

}  // namespace
