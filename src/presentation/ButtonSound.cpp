/*
 * Plays the click sound for whichever of four control types sit on the same object. Awake
 * subscribes to each one found and keeps the subscriptions in members; the handlers all end in
 * PlayClick.
 */
#include "presentation/ButtonSound.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/UIManager.h"

namespace quorb {

void ButtonSound::Awake() {
  platform::GameObject* o = gameObject();
  if (auto* button = o->GetComponent<platform::Button>()) buttonSubscription = button->onClick.Subscribe([] { PlayClick(); });
  if (auto* toggle = o->GetComponent<platform::Toggle>())
    toggleSubscription = toggle->onValueChanged.Subscribe([](bool isOn) {
      // Switching off is silent, so only the change to on clicks.
      if (isOn) PlayClick();
    });
  if (auto* slider = o->GetComponent<platform::Slider>())
    sliderSubscription = slider->onValueChanged.Subscribe([](float) { PlayClick(); });
  if (auto* dropdown = o->GetComponent<platform::Dropdown>())
    dropdownSubscription = dropdown->onValueChanged.Subscribe([](int) { PlayClick(); });
}

void ButtonSound::PlayClick() {
  // Looked up at each click, so the manager may appear after Awake; without one nothing plays.
  if (UIManager::Instance) UIManager::Instance->PlayButtonSoundClick();
}

}  // namespace quorb
