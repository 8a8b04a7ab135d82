// The localised text components and the language selector, on a real scene and canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LanguageSelectDropdown.h"
#include "localization/LocalazableTextMesh.h"
#include "localization/LocalazableUIText.h"
#include "localization/LocalizationFixture.h"
#include "localization/LocalizedText.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace quorb::testing {
namespace {

using Controller = LocalizationController;
using platform::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

// The base class opens the settings store first, then the scene members below are built, and only
// then does the constructor body run. The tables are written before Restart because Initialize
// takes them from the folder as it stands at that moment.
class LocalizedTextTest : public LocalizationFixture {
 protected:
  LocalizedTextTest() {
    platform::Screen::SetSize(540, 960);
    WriteEnglishAndGerman();
    Restart();
  }

  // An inactive label on the canvas with a UI text and its localiser; activate it to show it.
  LocalazableUIText* UiLabel(const std::string& key) {
    // The object is switched off before its components are added, so the key is already in place
    // when a test activates it. The first test relies on this: it counts exactly one content
    // update for the activation.
    platform::RectTransform* rt = platform::RectTransform::Create("label", canvas->rectTransform());
    rt->SetSizeDelta({600, 100});
    GameObject* o = rt->gameObject();
    o->SetActive(false);
    o->AddComponent<platform::Text>()->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
    auto* l = o->AddComponent<LocalazableUIText>();
    l->key = key;
    return l;
  }
  LocalazableTextMesh* MeshLabel(const std::string& key) {
    GameObject* o = GameObject::Create("mesh label");
    o->SetActive(false);
    o->AddComponent<platform::TextMesh>();
    auto* l = o->AddComponent<LocalazableTextMesh>();
    l->key = key;
    return l;
  }
  // Both overloads return a reference to the string inside the component, so use it at once and
  // not after the object is destroyed. The object must carry the matching text component, since
  // the result of GetComponent is used without a check.
  static const std::string& TextOf(const LocalazableUIText* l) {
    return l->gameObject()->GetComponent<platform::Text>()->text;
  }
  static const std::string& TextOf(const LocalazableTextMesh* l) {
    return l->gameObject()->GetComponent<platform::TextMesh>()->text;
  }
  // The lines the UI drew in the last frame.
  std::vector<std::string> DrawnLines() const {
    std::vector<std::string> lines;
    // Commands of other kinds are skipped. One text command can hold several lines, which are
    // appended in draw order.
    for (const platform::UiDrawCommand& c : ui.drawList().commands)
      if (c.kind == platform::UiDrawCommand::Kind::Text) lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    return lines;
  }

  // The order of these members matters: the UI system is constructed on the engine, and the canvas
  // is created once both exist. Destruction runs the other way, so the UI system goes before the
  // engine.
  platform::Engine engine;
  platform::UiSystem ui{engine};
  platform::Canvas* canvas = platform::Canvas::Create("Canvas");
};

TEST_F(LocalizedTextTest, ALanguageSwitchRedrawsATextAlreadyOnScreen) {
  LocalazableUIText* label = UiLabel("play");
  int updates = 0;
  // Subscribed while the label is still inactive, so that the update raised by the activation is
  // counted too.
  platform::Subscription s = label->OnContentUpdate.Subscribe([&updates] { ++updates; });
  label->gameObject()->SetActive(true);
  engine.Frame(kFrame);
  EXPECT_EQ(DrawnLines(), std::vector<std::string>{"Play"});

  // No call touches the label between the two frames. The new text can only come from the label
  // listening to the controller, and the count of 2 shows that drawing a frame raises no update of
  // its own.
  ASSERT_TRUE(Controller::LoadLocalization(SystemLanguage::German));
  engine.Frame(kFrame);
  EXPECT_EQ(DrawnLines(), std::vector<std::string>{"Spielen"});
  EXPECT_EQ(updates, 2) << "once on activation, once for the language";

  GameObject::Destroy(label->gameObject());
  engine.Frame(kFrame);
  EXPECT_TRUE(Controller::LoadLocalization(SystemLanguage::English)) << "a destroyed text no longer listens";
}

TEST_F(LocalizedTextTest, HiddenTextsCatchUpEachInItsOwnWay) {
  // This local name hides the fixture's UI system for the rest of the test.
  LocalazableUIText* ui = UiLabel("play");
  LocalazableTextMesh* mesh = MeshLabel("play");
  // Showing each label once fills in the English text, and hiding it again leaves that text in
  // place. Without this step there would be no old text to compare with later.
  for (auto* o : {ui->gameObject(), mesh->gameObject()}) {
    o->SetActive(true);
    o->SetActive(false);
  }
  ASSERT_EQ(TextOf(ui), "Play");
  ASSERT_EQ(TextOf(mesh), "Play");

  // While hidden, the UI text waits for its next activation, whatever changed.
  ASSERT_TRUE(Controller::LoadLocalization(SystemLanguage::German));
  ui->SetKey("level_number");
  ui->SetArgs({"3"});
  EXPECT_EQ(TextOf(ui), "Play");
  // One activation applies everything that changed meanwhile. The German pattern for this key is
  // also "Level {0}", so "Level 3" proves the new key and the argument, while the language is
  // proved by the mesh further down.
  ui->gameObject()->SetActive(true);
  EXPECT_EQ(TextOf(ui), "Level 3");

  // The text mesh does not follow the language while hidden, but applies a new key at once, and
  // catches up with the language when shown.
  EXPECT_EQ(TextOf(mesh), "Play");
  mesh->SetKey("level_number");
  mesh->SetArgs(7);
  EXPECT_EQ(TextOf(mesh), "Level 7");
  ASSERT_TRUE(Controller::LoadLocalization(SystemLanguage::English));
  // The key is looked up in the language loaded at this moment, English, so the hidden mesh now
  // reads "Play". The switch to German that follows leaves it alone until the activation turns it
  // into "Spielen".
  mesh->SetKey("play");
  ASSERT_TRUE(Controller::LoadLocalization(SystemLanguage::German));
  EXPECT_EQ(TextOf(mesh), "Play") << "hidden: the switch to German passed it by";
  mesh->gameObject()->SetActive(true);
  EXPECT_EQ(TextOf(mesh), "Spielen");
  ASSERT_TRUE(Controller::LoadLocalization(SystemLanguage::English));
  EXPECT_EQ(TextOf(mesh), "Play") << "shown: it follows";
}

TEST_F(LocalizedTextTest, ArgumentsAndAFrameGoIntoTheTranslation) {
  LocalazableUIText* label = UiLabel("level_number");
  label->gameObject()->SetActive(true);
  EXPECT_EQ(TextOf(label), "Level {0}") << "without arguments the placeholder stays";
  label->SetArgs({"12"});
  EXPECT_EQ(TextOf(label), "Level 12");
  label->SetArgs({"13"});
  EXPECT_EQ(TextOf(label), "Level 13") << "rebuilt from the key, not from the last text";
  // The frame is applied last: the argument turns "Level {0}" into "Level 13", and that result
  // then fills the {0} of the frame. The frame is kept through the language switch and the change
  // of key below.
  label->SetFormat("- {0} -");
  EXPECT_EQ(TextOf(label), "- Level 13 -");
  ASSERT_TRUE(Controller::LoadLocalization(SystemLanguage::German));
  EXPECT_EQ(TextOf(label), "- Level 13 -");
  // The argument "13" is still set, but "Spielen" has no placeholder to receive it, so it does not
  // show.
  label->SetKey("play");
  EXPECT_EQ(TextOf(label), "- Spielen -");
}

TEST(LocalizedTextFormat, FillsNumberedPlaceholders) {
  struct Case {
    const char* name;
    const char* format;
    std::vector<std::string> args;
    const char* expected;
  };
  // In the escaped case the doubled braces become single ones and their content is left alone, so
  // only the second {0} takes "x". The long digit run has the value 1 and an argument with that
  // index exists, yet the text must stay as written instead of becoming "b".
  const Case cases[] = {
      {"in order", "{0} x{1}", {"Combo", "3"}, "Combo x3"},
      {"out of order and repeated", "{1}{0}{1}", {"a", "b"}, "bab"},
      {"braces escaped", "{{0}} {0}", {"x"}, "{0} x"},
      {"an index without argument is kept", "{0} {2}", {"a", "b"}, "a {2}"},
      {"not a placeholder", "{x} {} {0", {"a"}, "{x} {} {0"},
      {"long digit runs are no index", "{00000000000000000001}", {"a", "b"}, "{00000000000000000001}"},
      {"multi-byte text around", "Ünïcödé {0} ✓", {"ß"}, "Ünïcödé ß ✓"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LocalizedText::FormatWith(c.format, c.args), c.expected);
  }
}

class LanguageSelectTest : public LocalizedTextTest {
 protected:
  // The base constructor has already loaded the tables without French, so a second Restart is
  // needed to take in the new file. The order English, French, German is what the tests below
  // expect as the loaded order.
  LanguageSelectTest() {
    WriteLanguage("fr.json", "French", {{"lang_name", "Français"}, {"play", "Jouer"}});
    Restart();
  }

  // Load the wanted language before calling this, because the selector puts the language current
  // at that time first. The title and both buttons are assigned while the object is inactive, so
  // they are set before its first activation.
  LanguageSelectDropdown* Selector() {
    platform::RectTransform* rt = platform::RectTransform::Create("language", canvas->rectTransform());
    GameObject* o = rt->gameObject();
    o->SetActive(false);
    title = o->AddComponent<platform::Text>();
    previous = platform::RectTransform::Create("previous", rt)->gameObject()->AddComponent<platform::Button>();
    next = platform::RectTransform::Create("next", rt)->gameObject()->AddComponent<platform::Button>();
    auto* s = o->AddComponent<LanguageSelectDropdown>();
    s->_textTitle = title;
    s->previousButton = previous;
    s->nextButton = next;
    o->SetActive(true);
    return s;
  }

  platform::Text* title = nullptr;
  platform::Button* previous = nullptr;
  platform::Button* next = nullptr;
};

TEST_F(LanguageSelectTest, ShowsTheCurrentLanguageFirstThenEnglishThenTheRest) {
  ASSERT_TRUE(Controller::LoadLocalization(SystemLanguage::German));
  LanguageSelectDropdown* s = Selector();
  EXPECT_EQ(s->rearragedlList, (std::vector<std::string>{"Deutsch", "English", "Français"}));
  EXPECT_EQ(title->text, "Deutsch");

  struct Step {
    bool prev;
    const char* shown;
    SystemLanguage loaded;
  };
  // The list keeps its order while the current language changes with each click. From Deutsch at
  // index 0 the steps go to 1, 2, 0 and then back to 2.
  const Step steps[] = {
      {false, "English", SystemLanguage::English}, {false, "Français", SystemLanguage::French},
      {false, "Deutsch", SystemLanguage::German},  // next from the last wraps to the first
      {true, "Français", SystemLanguage::French},  // previous from the first wraps to the last
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.shown);
    platform::PointerEventData click;
    (step.prev ? previous : next)->OnPointerClick(click);
    EXPECT_EQ(title->text, step.shown);
    EXPECT_EQ(CurrentLanguage(), step.loaded);
  }
  Restart();
  EXPECT_EQ(CurrentLanguage(), SystemLanguage::French) << "the choice is stored at once";
}

TEST_F(LanguageSelectTest, WithEnglishCurrentTheRestFollowInLoadedOrder) {
  ASSERT_EQ(CurrentLanguage(), SystemLanguage::English);
  LanguageSelectDropdown* s = Selector();
  EXPECT_EQ(s->rearragedlList, (std::vector<std::string>{"English", "Français", "Deutsch"}));
  EXPECT_EQ(s->originalList, (std::vector<std::string>{"English", "Français", "Deutsch"}));
  // True means one step back, as the previous button does: from English at index 0 it wraps to
  // Deutsch at index 2.
  s->changeLanguage(true);
  EXPECT_EQ(title->text, "Deutsch");
  EXPECT_EQ(CurrentLanguage(), SystemLanguage::German);
}

}  // namespace
}  // namespace quorb::testing
