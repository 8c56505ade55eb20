/*
 * Checks the text markup from parsing to layout: colour tags and JSON runs, wrapped labels, tagged
 * rich text with pictures and taps, font choice, and scene descriptions. The parser tests compare
 * runs written out as text and need no stage. The others build nodes on the kit's scene and
 * measure positions, colours or pixels.
 */
#include <fmt/format.h>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/KitTest.h"
#include "ui/RichLabel.h"
#include "ui/markup/Creator.h"
#include "ui/markup/LabelTTFEx.h"
#include "ui/markup/RichTextEx.h"
#include "ui/text/TextRuns.h"

namespace ui {
namespace {

using testing::ElementsAre;

// Writes each run as its colour in hex followed by its words, so "a" in red becomes <ff0000>a.
std::string describe(const std::vector<TextRun>& runs) {
  std::string text;
  for (const auto& [words, color] : runs)
    text += fmt::format("<{:02x}{:02x}{:02x}>{}", color.r, color.g, color.b, words);
  return text;
}

TEST(TextRuns, ReadsTagsAndListsAndDrawsBrokenMarkupAsItIs) {
  // Text between tags stays and is white, but text after the last closing tag is dropped. In
  // 0099zz the unreadable pair counts as 00. A JSON object in place of a list, or a tag left open,
  // is drawn as plain text.
  const std::pair<const char*, const char*> cases[] = {
      {"[color=FF0000]a[/color][color=00ff00]b[/color]dropped", "<ff0000>a<00ff00>b"},
      {"[size=20 color=0099zz]a[/size]", "<009900>a"},
      {"[color=1]a[/color] and [color=123]b [VIP][/color]", "<000000>a<ffffff> and <ffffff>b [VIP]"},
      {R"([{"text":"a","color":"0000FF"},{"text":7}])", "<0000ff>a<ffffff>7"},
      {R"({"text":"a"})", R"(<ffffff>{"text":"a"})"},
      {"[color=FF0000]open", "<ffffff>[color=FF0000]open"},
      {"a [word] in brackets", "<ffffff>a [word] in brackets"},
      {"[color=FF0000", "<ffffff>[color=FF0000"},
  };
  for (const auto& [markup, runs] : cases) EXPECT_EQ(describe(parseRuns(markup)), runs);
}

TEST(TextRuns, ValuesAreNeverMarkup) {
  const std::vector<std::string> values{"[/color]%s\"", "5"};
  // The first value holds a closing tag, a %s and a quote. All three must come out as they are, so
  // values go in after parsing and are not searched for placeholders again. The same quote would
  // otherwise break the JSON below.
  EXPECT_EQ(describe(parseRuns("[color=FF0000]%s[/color][color=00FF00] won %d%%[/color]", values)),
            "<ff0000>[/color]%s\"<00ff00> won 5%");
  EXPECT_EQ(describe(parseRuns(R"([{"text":"%s"},{"text":"%s"}])", values)), "<ffffff>[/color]%s\"<ffffff>5");
}

using MarkupTest = KitTest;

TEST_F(MarkupTest, ARichLabelContinuesARowWithTheNextRunAndWrapsInsideIt) {
  auto& label = scene().add<RichLabel>({}, {.str = "[color=FF0000]Hello[/color][color=00FF00]%s[/color]",
                                            .values = {std::string(20, 'x')},
                                            .fontSize = 24,
                                            .rowWidth = 240,
                                            .rowSpace = 10});
  const auto pieces = label.children();
  // The pieces are Hello, the x's that still fit beside it, and the rest on a second row.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[1]->position(), Vec2(pieces[0]->width(), 0));
  EXPECT_LE(pieces[1]->box().right(), 240);
  EXPECT_EQ(pieces[2]->position(), Vec2(0, -label.getHeight()));
  // With two rows, getHeight() is the step down to the last one, a piece's height plus the
  // rowSpace of 10, and getWidth() is the width of the piece there.
  EXPECT_FLOAT_EQ(label.getHeight(), pieces[1]->height() + 10);
  EXPECT_EQ(label.getWidth(), pieces[2]->width());
}

TEST_F(MarkupTest, AThaiMarkNeverStartsARow) {
  auto& label = scene().add<RichLabel>({}, {.str = "ที่ที่ที่ที่ที่ที่ที่", .fontSize = 24, .rowWidth = 50});
  EXPECT_GT(label.children().size(), 1u);
  // Each syllable is a consonant with two marks above it. A row starting with anything but the
  // consonant would have torn a mark from its letter.
  for (const auto& piece : label.children()) EXPECT_TRUE(piece->shownText().starts_with("ท"));
}

TEST_F(MarkupTest, RichTextLaysOutRunsAndPicturesAndReportsTaps) {
  addResource("coin.png", platform::encodePng(platform::Bitmap({20, 30})));
  auto& rich = scene().add<RichTextEx>(
      {.at = {400, 400}},
      R"(skipped<t c="#fa0" id="1">a &amp; b</t><i s="coin.png" w="40" id="2"/><t c="red">c</t><br><p>no</p><t>d</t>)",
      [this](const std::string& id, const std::string& content) { diary.push_back(id + content); });
  const auto parts = rich.children();
  // Loose text and the unknown p tag give no parts, which leaves three runs and one picture.
  ASSERT_EQ(parts.size(), 4u);
  const auto run = [&](int index) -> LabelTTFEx& { return dynamic_cast<LabelTTFEx&>(*parts[index]); };
  // The short form doubles each digit: fa0 is ff aa 00, or 255, 170, 0. A colour name is not
  // understood and gives black.
  EXPECT_EQ(run(0).label().style().color, (Color{255, 170, 0}));
  EXPECT_EQ(run(2).label().style().color, engine::kBlack);
  EXPECT_TRUE(run(0).isUnderlined());
  EXPECT_FALSE(run(2).isUnderlined());
  // The picture is 20 x 30 and only w is given, so the width becomes 40 and the height stays 30.
  EXPECT_EQ(parts[1]->size(), Size(40, 30));
  EXPECT_NEAR(parts[1]->box().left(), parts[0]->box().right(), 0.01);
  EXPECT_NEAR(parts[3]->box().top(), parts[0]->box().bottom(), 0.01);

  for (const auto& part : parts) tap(part->worldBox().center());
  // Every part is tapped, but just the two with an id report. A run passes its decoded text and a
  // picture its file name.
  EXPECT_THAT(diary, ElementsAre("1a & b", "2coin.png"));
}

TEST_F(MarkupTest, ALabelTakesItsFontByFamilyAndFallsBackFromABrokenFile) {
  addResource("broken.ttf", "not a font");
  const auto widthIn = [&](const std::string& font) { return LabelTTFEx("iiii", font).width(); };
  // The letter i is narrow in a proportional font but takes a full cell in a monospaced one, so
  // the width shows which font was used.
  EXPECT_GT(widthIn("WenQuanYi Micro Hei Mono"), 1.5 * widthIn(""));
  EXPECT_EQ(widthIn("broken.ttf"), widthIn(""));
}

TEST_F(MarkupTest, ASceneDescriptionBecomesATree) {
  platform::Bitmap texture({20, 40}, 0xFF0000FF);
  // Paints half of the stored picture in a second colour, so a frame turned the wrong way shows in
  // the pixels below.
  for (int y = 0; y < 20; ++y) std::fill_n(&texture.at(0, y), 20, 0xFFFF0000);
  addResource("texture.png", platform::encodePng(texture));
  addResource("scene.json", R"({
    "spriteFrames": [{"name": "flag", "texturePath": "texture.png", "rotated": true,
                      "rect": {"x": 0, "y": 0, "w": 40, "h": 20}}],
    "root": {"object_type": "Node",
      "object": {"enabled": true, "anchorPoint": {"x": 0.5, "y": 0.5}, "contentSize": {"width": 100, "height": 100},
                 "position": {"x": 360, "y": 360}},
      "children": [
        {"object_type": "Sprite", "object": {"spriteFrameName": "flag",
          "node": {"name": "flag", "enabled": true, "anchorPoint": {"x": 0.5, "y": 0.5}}}},
        {"object_type": "Label", "object": {"labelText": "Hi", "fontSize": 20,
          "node": {"name": "words", "color": {"r": 1, "g": 2, "b": 3}}}},
        {"object_type": "Video", "children": [{"object_type": "Node", "object": {"name": "inside"}}]}]}})");
  addResource("broken.json", "{");
  // Broken JSON gives null and does not throw.
  EXPECT_EQ(creator::parseJson("broken.json"), nullptr);

  scene().adopt(creator::parseJson("scene.json"));
  // The sprite has no position of its own and lands in the middle of its 100 x 100 parent.
  EXPECT_EQ(node("flag").position(), Vec2(50, 50));
  EXPECT_TRUE(services.textures.has("#flag"));
  EXPECT_EQ(dynamic_cast<LabelTTFEx&>(node("words")).label().style().color, (Color{1, 2, 3}));
  // The colour goes to the text style alone. Tinting the node as well would apply it twice.
  EXPECT_EQ(node("words").tint(), engine::kWhite);
  // A node of an unknown type is left out together with its children.
  EXPECT_EQ(scene().find("inside"), nullptr);

  const auto picture = screenshot();
  // The frame is stored turned, 20 x 40, and drawn upright at 40 x 20 around 360, 360. It covers x
  // from 340 to 380, so 345 and 375 fall in its two halves.
  EXPECT_EQ(picture.colorAt(345, 360).r, 255);
  EXPECT_EQ(picture.colorAt(375, 360).b, 255);
}

}  // namespace
}  // namespace ui
