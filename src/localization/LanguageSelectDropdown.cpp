#include "localization/LanguageSelectDropdown.h"

#include <algorithm>

#include "localization/LocalizationController.h"
#include "localization/SystemLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quorb {

void LanguageSelectDropdown::Awake() {
  languages = LocalizationController::GetLanguages();
  const Localization* current = LocalizationController::currentLocalization();
  const std::string currentName = current ? std::string(current->GetLanguageString()) : std::string();
  const std::string english(SystemLanguageName(SystemLanguage::English));

  // Two slots in front: the current language, then English.
  std::string first, second;
  std::vector<std::string> rest;
  for (const auto& [name, display] : languages) {
    originalList.push_back(display);
    if (name == currentName) first = display;
    else if (name == english) second = display;
    else rest.push_back(display);
  }
  // A slot nobody fills (no table in use, or no English table) is left out rather than shown
  // as an empty title.
  rearragedlList.clear();
  if (!first.empty()) rearragedlList.push_back(first);
  if (!second.empty()) rearragedlList.push_back(second);
  rearragedlList.insert(rearragedlList.end(), rest.begin(), rest.end());
  selectedLocaliztion = 0;

  if (platform::Text* title = _textTitle.Get(); title && !rearragedlList.empty()) title->text = rearragedlList.front();
  if (platform::Button* b = previousButton.Get())
    previousClicked = b->onClick.Subscribe([this] { changeLanguage(true); });
  if (platform::Button* b = nextButton.Get()) nextClicked = b->onClick.Subscribe([this] { changeLanguage(false); });
}

void LanguageSelectDropdown::changeLanguage(bool prev) {
  const int count = static_cast<int>(rearragedlList.size());
  if (count == 0) return;
  selectedLocaliztion = prev ? (selectedLocaliztion - 1 + count) % count : (selectedLocaliztion + 1) % count;
  const std::string& shown = rearragedlList[static_cast<std::size_t>(selectedLocaliztion)];
  if (platform::Text* title = _textTitle.Get()) title->text = shown;

  // The display name leads back to its language through the loaded order.
  const auto at = std::find(originalList.begin(), originalList.end(), shown);
  const std::size_t p = at == originalList.end() ? 0 : static_cast<std::size_t>(at - originalList.begin());
  if (p >= languages.size()) return;
  if (const auto language = ParseSystemLanguage(languages[p].first)) LocalizationController::LoadLocalization(*language);
}

}  // namespace quorb
