/*
 * Times a tutorial from its activation and decides whether it stays, hides or is destroyed. The
 * stored dismissal count outlives the object, so a finished tutorial removes itself as soon as it
 * is enabled in its mode.
 */
#include "ui/TutorialBase.h"

#include "platform/scene/GameObject.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/time/Time.h"
#include "services/LevelProgress.h"

namespace quorb {

void TutorialBase::OnEnable() {
  lifetime = 0;
  if (gameMode == LevelProgress::CurrentGameMode())
    CheckCompleted(true);
  else
    gameObject()->SetActive(false);
}

void TutorialBase::Update() { CountLifetime(); }

void TutorialBase::CountLifetime() {
  lifetime += platform::Time::deltaTime();
  // With the default of 3 seconds, a dismissal after 2.9 is ignored.
  canHide = lifetime >= skippableAfter;
}

int TutorialBase::TimesDismissed() const {
  return platform::EncryptedSettingsStore::Instance().GetInt(PREFS_PREFIX + tutorialPrefsname);
}

void TutorialBase::TryHide() {
  if (!canHide) return;
  auto& store = platform::EncryptedSettingsStore::Instance();
  store.SetInt(PREFS_PREFIX + tutorialPrefsname, TimesDismissed() + 1);
  // A dismissal lost with a crash only shows the tutorial once more: it does not wait for the disk.
  store.Save(platform::AtomicFile::Durability::Unsynced);
  // The new count must be stored first, because CheckCompleted reads it back. With repeatTimes 2,
  // the first dismissal stores 1 and hides; the second stores 2 and destroys.
  CheckCompleted(false);
}

void TutorialBase::CheckCompleted(bool destroyOnly) {
  if (TimesDismissed() >= repeatTimes)
    platform::GameObject::Destroy(gameObject());
  else if (!destroyOnly)
    gameObject()->SetActive(false);
}

}  // namespace quorb
