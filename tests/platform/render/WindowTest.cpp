/*
 * Checks how a window size is parsed, how the frame pacer works out its delays, and how a window
 * opens on SDL's offscreen driver. The first two are plain calculations that need no display. The
 * last opens a real window, draws into it and times its swaps, and skips where that driver has no
 * GL.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestTarget.h"
#include "platform/render/GlLibrary.h"
#include "platform/ui/Screen.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"
#include "platform/window/WindowOptions.h"

namespace quorb::platform {
namespace {

using namespace std::chrono_literals;

double Ms(FramePacer::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TEST(RenderWindowOptions, ParsesWidthByHeight) {
  struct Case {
    const char* text;
    bool ok;
    int w, h;
  };
  const Case cases[] = {
      {"720x1280", true, 720, 1280}, {"1080X1920", true, 1080, 1920}, {"540x960", true, 540, 960},
      {"x960", false, 540, 960},     {"540x", false, 540, 960},       {"540*960", false, 540, 960},
      {"12x960", false, 540, 960},   {"540x960x2", false, 540, 960},  {"-540x960", false, 540, 960},
      {"99999x960", false, 540, 960},
  };
  for (const Case& c : cases) {
    // Fresh options for each case: a refused text must leave the default 540 by 960 untouched,
    // even if one of its halves was valid.
    WindowOptions o;
    EXPECT_EQ(o.ParseSize(c.text), c.ok) << c.text;
    EXPECT_EQ(o.width, c.w) << c.text;
    EXPECT_EQ(o.height, c.h) << c.text;
  }
}

TEST(RenderFramePacer, HoldsTheRateAndRestartsAfterALateFrame) {
  FramePacer pacer;
  // The test moves this time by hand, so nothing sleeps and the delays are exact.
  auto now = FramePacer::Clock::now();
  EXPECT_EQ(pacer.NextDelay(now), FramePacer::Clock::duration::zero()) << "no cap";
  pacer.SetTarget(50);  // 20 ms a frame
  EXPECT_EQ(pacer.NextDelay(now), FramePacer::Clock::duration::zero()) << "the first frame starts the schedule";
  // A frame that took 5 ms waits 15 ms more.
  now += 5ms;
  EXPECT_NEAR(Ms(pacer.NextDelay(now)), 15, 0.01);
  now += 15ms;
  // A frame that ran 100 ms late does not earn a burst of short frames.
  now += 120ms;
  // The clock stands at 140 ms while the frame was due at 40. The schedule starts again from 140,
  // so the next frame is due at 160 and a call at 142 waits 18.
  EXPECT_EQ(pacer.NextDelay(now), FramePacer::Clock::duration::zero());
  now += 2ms;
  EXPECT_NEAR(Ms(pacer.NextDelay(now)), 18, 0.01);
}

// SDL picks its invisible offscreen driver where there is no display; the window refuses it
// unless asked, and then works like a real one.
TEST(RenderWindow, OffscreenDriverMeansNoDisplayUnlessAllowed) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  WindowOptions options;
  EXPECT_EQ(Window::Open(options, &error), nullptr);
  // rfind with position 0 matches only at the start, so this is a prefix test.
  EXPECT_EQ(error.rfind("no display", 0), 0u) << error;

  options.allowOffscreenDriver = true;
  options.width = 300;
  options.height = 400;
  auto window = Window::Open(options, &error);
  // Cleared before the skip below, so that later tests do not inherit the driver on either path.
  unsetenv("SDL_VIDEODRIVER");
  if (!window) GTEST_SKIP() << "SDL's offscreen driver has no GL here: " << error;
  testing::PinGlDriver();
  EXPECT_EQ(window->videoDriver(), "offscreen");
  EXPECT_EQ(Screen::width(), 300);
  EXPECT_EQ(Screen::height(), 400);
  window->SetFramePacing(200, 0);
  window->BindForDrawing();
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char px[4] = {};
  glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
  EXPECT_EQ(px[1], 255);
  int events = 0;
  window->PollEvents([&](const SDL_Event&) { ++events; });
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) window->Swap();
  // The first swap only starts the schedule, so five swaps contain four waits of 5 ms; 1 ms of
  // slack leaves 19.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 4 * 5ms - 1ms) << "capped at 200 frames a second";
}

}  // namespace
}  // namespace quorb::platform
