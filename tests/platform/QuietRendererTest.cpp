/*
 * Drives a QuietRenderer that wraps a recording window and checks which frames get through to it.
 * The fixture's frame() plays one fixed sequence of calls, from beginFrame to present, and returns
 * the log that the window kept, so an empty log means that the frame was held back. The tests
 * change one thing between two such frames: the place of the picture, an event in between, or
 * whether the frame is read.
 */
#include "platform/QuietRenderer.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace platform;

// Notes what reaches the window.
class WindowDouble final : public Renderer {
 public:
  // A type of its own lets draw() tell by dynamic_cast that it got a texture made by this double
  // and not a wrapper of the renderer under test.
  struct Texture : GpuTexture {
    void upload(const Bitmap&, int, int) override {}
  };

  std::unique_ptr<GpuTexture> createTexture(PixelSize) override { return std::make_unique<Texture>(); }
  std::unique_ptr<GpuTexture> createLayer(PixelSize) override { return std::make_unique<Texture>(); }
  // Logs nothing, so a question about the size cannot spoil the check for an empty log.
  PixelSize frameSize() override { return size; }
  PixelSize beginFrame() override {
    calls.push_back("begin");
    return size;
  }
  void setTarget(GpuTexture* layer, const PixelRect&) override { calls.push_back(layer ? "layer" : "frame"); }
  void clearLayer() override { calls.push_back("clear"); }
  void draw(GpuTexture& texture, Composite, std::span<const Vertex> vertices, std::span<const int> indices) override {
    EXPECT_NE(dynamic_cast<Texture*>(&texture), nullptr) << "the window's own texture";
    calls.push_back("draw " + std::to_string(vertices.size()) + "/" + std::to_string(indices.size()));
  }
  Bitmap readFrame() override {
    calls.push_back("read");
    return Bitmap({1, 1});
  }
  void present() override { calls.push_back("present"); }

  PixelSize size{320, 180};
  std::vector<std::string> calls;
};

class QuietRendererTest : public testing::Test {
 protected:
  // One frame: a layer, then the picture at x; gives what reached the window.
  std::vector<std::string> frame(float x) {
    window.calls.clear();
    quiet.beginFrame();
    quiet.setTarget(layer.get(), {0, 0, 320, 180});
    quiet.clearLayer();
    quiet.setTarget(nullptr, {0, 0, 320, 180});
    const Vertex corners[] = {{x, 0, {}, 0, 0}, {x + 10, 0, {}, 1, 0}, {x, 10, {}, 0, 1}};
    const int indices[] = {0, 1, 2};
    quiet.draw(*picture, Composite::Over, corners, indices);
    if (reading) quiet.readFrame();
    quiet.present();
    return window.calls;
  }

  WindowDouble window;
  QuietRenderer quiet{window};
  // Declared after quiet, which makes them, so they are built after it and destroyed before it.
  std::unique_ptr<GpuTexture> picture = quiet.createTexture({16, 16}), layer = quiet.createLayer({320, 180});
  bool reading = false;
};

const std::vector<std::string> kWholeFrame{"begin", "layer", "clear", "frame", "draw 3/3", "present"};

TEST_F(QuietRendererTest, AFrameLikeTheOneOnShowIsNotDrawn) {
  EXPECT_EQ(frame(5), kWholeFrame);
  EXPECT_THAT(frame(5), testing::IsEmpty());
  EXPECT_EQ(frame(6), kWholeFrame);
  // Of the frames at 5, 5 and 6, the first and the last were shown and the middle one skipped.
  EXPECT_EQ(quiet.framesShown(), 2u);
  EXPECT_EQ(quiet.framesSkipped(), 1u);
}

TEST_F(QuietRendererTest, AFrameIsDrawnAgainWhenWhatItShowsMayHaveChanged) {
  const std::pair<const char*, std::function<void()>> causes[] = {
      {"an upload",
       [&] {
         picture->upload(Bitmap({1, 1}), 0, 0);
       }},
      {"a lost window", [&] { quiet.redraw(); }},
      {"a resize",
       [&] {
         window.size = {640, 360};
       }},
  };
  for (const auto& [cause, act] : causes) {
    frame(5);
    act();
    EXPECT_EQ(frame(5), kWholeFrame) << cause;
    // One cause brings one drawing: the next equal frame is held back again.
    EXPECT_THAT(frame(5), testing::IsEmpty()) << cause;
  }
}

TEST_F(QuietRendererTest, AFrameThatIsReadGoesStraightToTheWindow) {
  reading = true;
  const std::vector<std::string> read{"begin", "layer", "clear", "frame", "draw 3/3", "read", "present"};
  EXPECT_EQ(frame(5), read);
  // Equal to the frame before, yet it reaches the window, with the read ahead of present.
  EXPECT_EQ(frame(5), read);
}

}  // namespace
