/*
 * Builds a canvas in code with a leaderboard, a rating prompt and the two corner buttons that open
 * them. Each screen is assembled under an inactive holder: its component is given its panel and
 * buttons, and only then is the holder activated, so the component wakes with its fields filled.
 * The corner buttons start hidden and are shown by separate switch objects that follow the game
 * state. Creation order matters throughout, because later siblings are drawn over earlier ones.
 */
#include "ui/ServicesScreensSetup.h"

#include <array>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/OnGameStateStatusChanger.h"
#include "services/RateUs.h"
#include "ui/LeaderboardScreen.h"
#include "ui/UIButtonShowLeaderboard.h"
#include "ui/LivesScreensSetup.h"
#include "ui/UiWidgets.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;
using Place = UiWidgets::Place;

namespace {

const Color kBarButtonColor{0.30f, 0.40f, 0.62f, 0.95f};
const Color kConfirmColor{0.22f, 0.60f, 0.45f, 1};
const Color kQuietColor{0.35f, 0.35f, 0.42f, 1};
const Color kBoxColor{0.10f, 0.12f, 0.20f, 0.97f};
const Color kUnlitStarColor{0.55f, 0.55f, 0.62f, 1};
const Color kLitStarColor{1.0f, 0.80f, 0.20f, 1};
const Vec2 kDialogButtonSize{420, 120};
const Vec2 kRatingBoxSize{960, 900};
const Vec2 kWideLabelSize{900, 110};
constexpr float kStarSpacing = 165;
// Taken from RateUs, so the row has one star button for each rating up to the highest.
constexpr int kStarCount = RateUs::HIGHEST_RATING;

// Shows `targets` in the menu and while paused, and hides them in every other state, through a
// switch of its own under `parent`: it wakes once its targets are set, so it applies the state
// the game is already in (the menu, at start).
void ShowInMenuAndPause(RectTransform* parent, const char* name, std::vector<platform::Handle<GameObject>> targets) {
  // The switch gets an object of its own because, placed on one of its targets, it would be turned
  // off together with that target.
  GameObject* holder = RectTransform::Create(name, parent)->gameObject();
  holder->SetActive(false);
  auto* inMenu = holder->AddComponent<OnGameStateStatusChanger>();
  inMenu->gameStates = {GameState::Menu, GameState::Pause};
  inMenu->targetObjects = std::move(targets);
  holder->SetActive(true);
}

// A button of the corner bar, `slot` places from the left.
platform::Button* BarButton(const char* name, RectTransform* parent, const char* key, const char* text, int slot) {
  platform::Button* button = UiWidgets::TextButton(name, parent, key, text, ServicesScreensSetup::BUTTON_FONT_SIZE,
                                                   {ServicesScreensSetup::BAR_BUTTON_SIZE}, kBarButtonColor);
  auto* rt = button->gameObject()->GetComponent<RectTransform>();
  // Anchored at the parent's top left corner, with the pivot at the button's own top left, so the
  // position below places that corner: x grows to the right, and y must be negative to go down.
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetPivot({0, 1});
  const float step = ServicesScreensSetup::BAR_BUTTON_SIZE.x + ServicesScreensSetup::CORNER_MARGIN;
  // Under the menu's top bar of gold and lives (and the level's bar in the pause).
  rt->SetAnchoredPosition({ServicesScreensSetup::CORNER_MARGIN + step * static_cast<float>(slot),
                           -LivesScreensSetup::TOP_BAR_HEIGHT - ServicesScreensSetup::CORNER_MARGIN});
  button->gameObject()->SetActive(false);  // its switch shows it
  return button;
}

void BuildLeaderboard(RectTransform* root) {
  GameObject* holder = RectTransform::Create("LeaderboardScreen", root)->gameObject();
  auto* holderRect = holder->GetComponent<RectTransform>();
  holderRect->Stretch();
  holder->SetActive(false);  // the screen wakes once its panel and buttons stand
  RectTransform* panel = UiWidgets::Panel(ServicesScreensSetup::LEADERBOARD_PANEL, holderRect, UiWidgets::DIM_COLOR);
  UiWidgets::Label("Title", panel, "tab_leaderboards", "Leaderboards", ServicesScreensSetup::TITLE_FONT_SIZE,
                   {{900, 140}, {0, 600}});
  // Three columns: what the row counts, then one per game mode.
  constexpr float kLabelX = -250, kNewOrderX = 150, kClassicX = 390, kHeaderY = 400, kRowStep = 150;
  // Taking positions as centres, the columns do not overlap: labels span -510 to 10, New Order 30
  // to 270 and Classic 270 to 510. A wider cell needs new x values.
  const Vec2 labelSize{520, 120}, valueSize{240, 120};
  UiWidgets::Label("NewOrderHeader", panel, "mode_neworder", "New Order", ServicesScreensSetup::ROW_FONT_SIZE,
                   {valueSize, {kNewOrderX, kHeaderY}});
  UiWidgets::Label("ClassicHeader", panel, "mode_classic", "Classic", ServicesScreensSetup::ROW_FONT_SIZE,
                   {valueSize, {kClassicX, kHeaderY}});
  struct Row {
    const char* key;
    const char* text;
  };
  // The row index is also the second index of screen->values, so the order here decides which
  // figure stands beside which label; reordering this list alone would mismatch them.
  const std::array<Row, 3> rows{{{"score", "Score"}, {"combo", "Combo"}, {"furthest_level", "Furthest level"}}};
  auto* screen = holder->AddComponent<LeaderboardScreen>();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Row 0 sits one step under the headers: y is 250, 100 and -50 for the three rows, which
    // leaves room for the close button at -300.
    const float y = kHeaderY - kRowStep * static_cast<float>(r + 1);
    const std::string name = std::string("Row") + std::to_string(r);
    UiWidgets::Label((name + "Label").c_str(), panel, rows[r].key, rows[r].text, ServicesScreensSetup::ROW_FONT_SIZE,
                     {labelSize, {kLabelX, y}});
    // The first index is the game mode: 0 for the New Order column, 1 for Classic.
    screen->values[0][r] = UiWidgets::Label((name + "NewOrder").c_str(), panel, "", LeaderboardScreen::NO_VALUE,
                                            ServicesScreensSetup::ROW_FONT_SIZE, {valueSize, {kNewOrderX, y}});
    screen->values[1][r] = UiWidgets::Label((name + "Classic").c_str(), panel, "", LeaderboardScreen::NO_VALUE,
                                            ServicesScreensSetup::ROW_FONT_SIZE, {valueSize, {kClassicX, y}});
  }
  screen->closeButton = UiWidgets::TextButton("LeaderboardClose", panel, "close", "Close",
                                              ServicesScreensSetup::BUTTON_FONT_SIZE, {kDialogButtonSize, {0, -300}},
                                              kQuietColor);
  screen->panel = panel->gameObject();
  holder->SetActive(true);
}

// Builds the bar button, then the dimmed panel with a box of two pages: the stars and their dialog
// buttons on the first, the thanks and the store question on the second. RateUs sits on the holder
// and receives each part it has to drive.
void BuildRatingPrompt(RectTransform* root, const std::string& storePage) {
  RectTransform* holderRect = RectTransform::Create(ServicesScreensSetup::RATE_PROMPT, root);
  holderRect->Stretch();
  GameObject* holder = holderRect->gameObject();
  holder->SetActive(false);  // RateUs wakes once its panel stands
  // Under the prompt's own object, so the button goes with it once the player has rated; before
  // the panel, so the open panel covers it.
  platform::Button* open = BarButton(ServicesScreensSetup::OPEN_RATING_BUTTON, holderRect, "rate", "Rate", 1);

  RectTransform* panel = UiWidgets::Panel(ServicesScreensSetup::RATING_PANEL, holderRect, UiWidgets::DIM_COLOR);
  RectTransform* box = RectTransform::Create("RatingBox", panel);
  box->SetSizeDelta(kRatingBoxSize);
  box->gameObject()->AddComponent<platform::Image>()->color = kBoxColor;

  RectTransform* first = RectTransform::Create("FirstPanel", box);
  first->Stretch();
  UiWidgets::Label("RateTitle", first, "rate_title", "Do you enjoy Quorb?", ServicesScreensSetup::TITLE_FONT_SIZE,
                   {kWideLabelSize, {0, 320}});
  UiWidgets::Label("RateDescription", first, "rate_desc", "Tap a star to rate the game.",
                   ServicesScreensSetup::BUTTON_FONT_SIZE, {kWideLabelSize, {0, 200}});
  // Added while the holder is inactive, so the fields filled from here on are in place before it
  // wakes.
  auto* rate = holder->AddComponent<RateUs>();
  rate->storePage = storePage;
  for (int i = 0; i < kStarCount; ++i) {
    const std::string name = "StarButton" + std::to_string(i + 1);
    // Integer division gives the middle star offset 0: with a count of 5 the factors run from -2
    // to 2, and x from -330 to 330. An even count would put the row half a step too far left.
    const Place place{{150, 150}, {kStarSpacing * static_cast<float>(i - kStarCount / 2), 20}};
    platform::Button* button =
        UiWidgets::TextButton(name.c_str(), first, "", "☆", ServicesScreensSetup::STAR_FONT_SIZE, place, Color::Clear());
    auto* buttonRect = button->gameObject()->GetComponent<RectTransform>();
    // Done before the lit star is added under the same button, while the search can only find the
    // button's own label.
    buttonRect->gameObject()->GetComponentInChildren<platform::Text>(true)->color = kUnlitStarColor;
    // The lit star has the same size and lies over the unlit one as a child of the button, so
    // showing or hiding it changes the look without touching the button.
    platform::Text* lit = UiWidgets::Label(("Star" + std::to_string(i + 1)).c_str(), buttonRect, "", "★",
                                           ServicesScreensSetup::STAR_FONT_SIZE, {place.size});
    lit->color = kLitStarColor;
    // Both lists grow together, so one index names the same star in each; index 0 is the first
    // star from the left.
    rate->starButtons.push_back(button);
    rate->stars.push_back(lit->gameObject());
  }
  rate->closeButton = UiWidgets::TextButton("NotNowButton", first, "not_now", "Not now",
                                            ServicesScreensSetup::BUTTON_FONT_SIZE, {kDialogButtonSize, {0, -260}},
                                            kQuietColor)
                          ->gameObject();
  // This has the same place and size as the not-now button, so the two must not be shown together.
  rate->rateButton = UiWidgets::TextButton("RateButton", first, "rate", "Rate", ServicesScreensSetup::BUTTON_FONT_SIZE,
                                           {kDialogButtonSize, {0, -260}}, kConfirmColor)
                         ->gameObject();

  // Stretched over the same box as the first page, so only one of the two can be up at a time.
  RectTransform* second = RectTransform::Create("SecondPanel", box);
  second->Stretch();
  UiWidgets::Label("Thanks", second, "rate_thanks", "Thank you for your rating!", ServicesScreensSetup::TITLE_FONT_SIZE,
                   {kWideLabelSize, {0, 280}});
  UiWidgets::Label("StoreQuestion", second, "rate_store", "Would you also leave a review in the store?",
                   ServicesScreensSetup::BUTTON_FONT_SIZE, {{900, 200}, {0, 120}});
  rate->openStoreButton = UiWidgets::TextButton("OpenStoreButton", second, "open_store", "Open the store",
                                                ServicesScreensSetup::BUTTON_FONT_SIZE, {kDialogButtonSize, {0, -80}},
                                                kConfirmColor)
                              ->gameObject();
  rate->thanksCloseButton = UiWidgets::TextButton("DoneButton", second, "close", "Close",
                                                  ServicesScreensSetup::BUTTON_FONT_SIZE, {kDialogButtonSize, {0, -260}},
                                                  kQuietColor);
  rate->panel = panel->gameObject();
  rate->firstPanel = first->gameObject();
  rate->secondPanel = second->gameObject();

  rate->openPanelButton = open;
  // The holder is still inactive, so this switch, though set active itself, wakes only when the
  // holder does.
  ShowInMenuAndPause(holderRect, "RateButtonSwitch", {open->gameObject()});
  // Hidden before the holder is activated, so that waking the prompt does not show the panel.
  panel->gameObject()->SetActive(false);
  holder->SetActive(true);
}

}  // namespace

platform::Canvas* ServicesScreensSetup::Build(platform::Scene& scene, const std::string& storePage) {
  platform::Canvas* canvas = platform::Canvas::Create(CANVAS_NAME, &scene);
  canvas->sortingOrder = SORTING_ORDER;
  RectTransform* root = canvas->rectTransform();

  platform::Button* leaderboards = BarButton(LEADERBOARD_BUTTON, root, "tab_leaderboards", "Leaderboards", 0);
  leaderboards->gameObject()->AddComponent<UIButtonShowLeaderboard>();
  // The corner bar's buttons lie under both screens, which cover them when open.
  BuildRatingPrompt(root, storePage);
  BuildLeaderboard(root);
  // Unlike the rating prompt's switch, this one hangs directly under the canvas root, so it does
  // not wait for a holder to be activated.
  ShowInMenuAndPause(root, "LeaderboardButtonSwitch", {leaderboards->gameObject()});
  return canvas;
}

}  // namespace quorb
