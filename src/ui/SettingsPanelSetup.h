#pragma once
// The settings panel the menu opens: switches for the sound, the music, the battery saver and
// the colour-blind symbols (each saved and applied at once), the language selector, and a button
// back to the menu.

namespace quorb {

namespace platform {
class RectTransform;
}  // namespace platform

class SettingsPanelSetup {
 public:
  static constexpr const char* SOUND_TOGGLE = "SoundToggle";
  static constexpr const char* MUSIC_TOGGLE = "MusicToggle";
  static constexpr const char* FPS_CAP_TOGGLE = "FpsCapToggle";
  static constexpr const char* COLOR_BLIND_TOGGLE = "ColorBlindToggle";
  static constexpr const char* LANGUAGE_SELECTOR = "LanguageSelector";
  static constexpr const char* LANGUAGE_PREVIOUS = "LanguagePrevious";
  static constexpr const char* LANGUAGE_NEXT = "LanguageNext";
  static constexpr const char* LANGUAGE_NAME = "LanguageName";
  static constexpr const char* BACK_BUTTON = "BackButton";

  // An inactive full-screen panel under `root`.
  static platform::RectTransform* Build(platform::RectTransform* root);
};

}  // namespace quorb
