/*
 * Answers a click with the more-lives window or with a sinking, fading notice. Start remembers the
 * notice's colour and position, and ShowFull restores them before each run; the static entry point
 * reaches the button through `Instance`.
 */
#include "ui/UIMoreLifesButton.h"

#include "localization/Lc.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "progress/LifesManager.h"

namespace quorb {

void UIMoreLifesButton::Awake() {
  Instance = this;
  if (auto* button = gameObject()->GetComponent<platform::Button>())
    clicked = button->onClick.Subscribe(this, &UIMoreLifesButton::TryToOpenMoreLifesWindow);
  if (platform::Text* t = text.Get()) t->text.clear();
}

void UIMoreLifesButton::Start() {
  if (platform::Text* t = text.Get()) {
    textColor = t->color;
    textPosition = t->transform()->localPosition();
    remembered = true;
  }
}

void UIMoreLifesButton::OnDestroy() {
  // A later button may have taken over `Instance`, and that one must stay registered.
  if (Instance == this) Instance = nullptr;
}

void UIMoreLifesButton::TryToOpenMoreLifesWindow() {
  if (LifesManager::Instance && LifesManager::Instance->LifesCount() < LifesManager::MAX_LIFES) {
    if (platform::GameObject* w = moreLifesWindow.Get()) w->SetActive(true);
    return;
  }
  ShowLifesFullText();
}

void UIMoreLifesButton::ShowLifesFullText() {
  if (Instance) Instance->ShowFull();
}

void UIMoreLifesButton::ShowFull() {
  platform::Text* t = text.Get();
  if (!t) return;
  t->text = Lc::Tr("lifes_full");
  // Running tweens are ended before the reset, or they could go on moving and fading the text.
  // With the reset, a text at y 20 sinks to -30 on every showing instead of starting the next from
  // -30.
  moveTween.Complete(false);
  fadeTween.Complete(false);
  if (remembered) {
    t->color = textColor;
    t->transform()->SetLocalPosition(textPosition);
  }
  moveTween = platform::Tween::LocalMoveY(t->transform(), t->transform()->localPosition().y - FULL_TEXT_DROP,
                                          FULL_TEXT_MOVE_TIME)
                  .SetEase(platform::Ease::InQuad);
  // The fade looks the text up through a handle on each step, so it copes with a text that has
  // gone.
  const platform::Handle<platform::Text> handle(t);
  fadeTween = platform::Tween::Fade([handle] { return handle.Get() ? handle.Get()->color : platform::Color{}; },
                                    [handle](platform::Color c) {
                                      if (platform::Text* x = handle.Get()) x->color = c;
                                    },
                                    0, FULL_TEXT_FADE_TIME)
                  .SetEase(platform::Ease::InQuad)
                  .SetLink(gameObject());
}

}  // namespace quorb
