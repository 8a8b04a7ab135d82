#pragma once
// A window-less UI: an engine with a UI system, one canvas, a fixed-width text measurer, and
// helpers to build boxes and drive the pointer through the same path SDL events take.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UiSystem.h"

namespace quorb::platform::uitest {

// Every character (code point) is exactly one font size wide; lines are one size apart.
class FixedWidthMeasurer : public TextMeasurer {
 public:
  float Width(std::string_view utf8, float fontSize) const override {
    int n = 0;
    for (const char c : utf8)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return static_cast<float>(n) * fontSize;
  }
  float LineHeight(float fontSize) const override { return fontSize; }
};

using EventLog = std::vector<std::string>;

// Writes every pointer event it gets as "<label>.<Event>".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
 public:
  PointerProbe(EventLog& log, std::string label) : log(&log), label(std::move(label)) {}
  void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
  void OnDrag(PointerEventData& e) override { Note("Drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }
  void OnPointerEnter(PointerEventData& e) override { Note("Enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("Exit", e); }

  PointerEventData last;  // a copy of the last event's data

 private:
  void Note(const char* what, const PointerEventData& e) {
    log->push_back(label + "." + what);
    last = e;
  }
  EventLog* log;
  std::string label;
};

class UiTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  UiTest() {
    Screen::SetSize(540, 960);
    ui.SetTextMeasurer(&measurer);
    canvas = Canvas::Create("Canvas");
  }

  RectTransform* root() const { return canvas->rectTransform(); }

  // A box anchored and pivoted at the parent's centre, in canvas units.
  RectTransform* Box(const std::string& name, RectTransform* parent, Vec2 anchored, Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, parent ? parent : root());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchored);
    return rt;
  }
  Image* ImageBox(const std::string& name, RectTransform* parent, Vec2 anchored, Vec2 size) {
    return Box(name, parent, anchored, size)->gameObject()->AddComponent<Image>();
  }
  PointerProbe* Probe(Component* on, const std::string& label) {
    return on->gameObject()->AddComponent<PointerProbe>(log, label);
  }

  // Screen point (pixels, y up) of a canvas point given from the canvas centre, at scale 0.5.
  static Vec2 At(float x, float y) { return {270 + x * 0.5f, 480 + y * 0.5f}; }
  static Vec2 CentreOf(const RectTransform* rt) {
    const UiRect r = rt->WindowRect();
    return {r.x + r.width / 2, static_cast<float>(Screen::height()) - (r.y + r.height / 2)};
  }

  void Pointer(PointerKind kind, Vec2 p, int id = PointerEventData::kMouseLeft) { ui.InjectPointer(kind, p, id); }
  void Tap(Vec2 p, int id = PointerEventData::kMouseLeft) {
    Pointer(PointerKind::Down, p, id);
    Pointer(PointerKind::Up, p, id);
  }
  void Frame() { engine.Frame(kFrame); }

  const UiDrawCommand* CommandWithColor(Color c) const {
    for (const UiDrawCommand& cmd : ui.drawList().commands)
      if (cmd.color == c) return &cmd;
    return nullptr;
  }

  FixedWidthMeasurer measurer;
  EventLog log;  // outlives the engine, whose shutdown still runs call-backs
  Engine engine;
  UiSystem ui{engine};
  Canvas* canvas = nullptr;
};

}  // namespace quorb::platform::uitest
