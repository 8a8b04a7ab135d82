/*
 * Keeps three things in step: the list of lives in the saved progress, one entry per life; the
 * rows on screen, which group those entries by source; and the listeners of
 * OnLifesStorageCountChanged. Awake rebuilds the rows from the saved list. Adding and taking
 * change the list first, then the rows, then save, and raise the event last, so listeners get the
 * new count.
 */
#include "ui/LifesScreenController.h"

#include <algorithm>

#include "progress/GameDataStorageManager.h"
#include "platform/ui/RectTransform.h"
#include "progress/LifesManager.h"
#include "ui/LifesScreenItem.h"
#include "ui/UIMoreLifesButton.h"

namespace quorb {

using platform::GameObject;

namespace {
// Creates the list on first use, so callers can add or search without a check; StoredLivesCount
// reads the optional itself and leaves it unset.
std::vector<std::optional<LifeItem>>& Stored() {
  auto& lifes = GameDataStorageManager::LoadedGameProgressData.lifes;
  if (!lifes) lifes.emplace();
  return *lifes;
}
std::string SourceOf(const std::optional<LifeItem>& item) {
  return item && item->lifeSource ? *item->lifeSource : std::string();
}
}  // namespace

int LifesScreenController::StoredLivesCount() {
  const auto& lifes = GameDataStorageManager::LoadedGameProgressData.lifes;
  return lifes ? static_cast<int>(lifes->size()) : 0;
}

void LifesScreenController::StoreLives(int count, std::string_view source) {
  // The live screen saves and announces by itself; going on from here would store the lives twice.
  if (Instance) {
    Instance->AddLifeForStorage(count, source);
    return;
  }
  for (int i = 0; i < count; ++i) Stored().push_back(LifeItem{std::string(source)});
  GameDataStorageManager::Save();
  OnLifesStorageCountChanged.Raise(StoredLivesCount());
}

void LifesScreenController::Awake() {
  Instance = this;
  for (const auto& item : Stored()) InstantiateLifeItem(SourceOf(item));
  ShowEmpty();
}

void LifesScreenController::OnDestroy() {
  // Another screen may have taken Instance since, and its pointer must survive this one's end.
  if (Instance == this) Instance = nullptr;
}

void LifesScreenController::InstantiateLifeItem(const std::string& source) {
  // Entries of one source share a row: sources A, B, A give two rows, with A counting 2.
  for (const auto& row : instantiatedObjects)
    if (LifesScreenItem* item = row.Get(); item && item->Source == source) {
      item->AddCount(1);
      return;
    }
  GameObject* holder = parent.Get();
  GameObject* o = holder ? GameObject::Instantiate(rowTemplate, {}, {}, holder->transform()) : nullptr;
  LifesScreenItem* item = o ? o->GetComponent<LifesScreenItem>() : nullptr;
  if (!item) {
    // A template without a LifesScreenItem gives no row; the life itself stays in the saved list.
    if (o) GameObject::Destroy(o);
    return;
  }
  o->SetActive(true);
  instantiatedObjects.emplace_back(item);
  item->SetSource(source);
  Layout();
}

// One row under the other, from the top of the rows' holder.
void LifesScreenController::Layout() {
  float y = 0;
  for (const auto& row : instantiatedObjects)
    if (LifesScreenItem* item = row.Get()) {
      auto* rt = item->gameObject()->GetComponent<platform::RectTransform>();
      if (!rt) continue;
      rt->SetAnchors({0.5f, 1}, {0.5f, 1});
      rt->SetPivot({0.5f, 1});
      rt->SetAnchoredPosition({0, y});
      // Row tops fall at 0, -140, -280; dead handles are passed over and leave no gap.
      y -= ROW_SPACING;
    }
}

void LifesScreenController::ShowEmpty() {
  if (GameObject* e = emptyText.Get()) e->SetActive(StoredLivesCount() == 0);
}

void LifesScreenController::AddLifeForStorage(int count, std::string_view source) {
  for (int i = 0; i < count; ++i) {
    Stored().push_back(LifeItem{std::string(source)});
    InstantiateLifeItem(std::string(source));
  }
  GameDataStorageManager::Save();
  ShowEmpty();
  OnLifesStorageCountChanged.Raise(StoredLivesCount());
}

void LifesScreenController::GetLife(LifesScreenItem& life) {
  LifesManager* lifes = LifesManager::Instance;
  if (!lifes) return;
  if (lifes->LifesCount() >= LifesManager::MAX_LIFES) {
    UIMoreLifesButton::ShowLifesFullText();
    return;
  }
  auto& stored = Stored();
  // Takes the first saved entry of the row's source; with none left, no life is given.
  const auto it = std::find_if(stored.begin(), stored.end(), [&](const auto& item) { return SourceOf(item) == life.Source; });
  if (it == stored.end()) return;
  stored.erase(it);
  // LifesScreenItem::GetLife has already lowered currCount, so 0 means the row's last life is
  // being taken. The row leaves the list before Layout runs, so the rows below move up.
  if (life.currCount <= 0) {
    std::erase_if(instantiatedObjects, [&](const auto& row) { return row.Get() == &life; });
    GameObject::Destroy(life.gameObject());
    Layout();
  }
  lifes->AddLife(1);
  GameDataStorageManager::Save();
  ShowEmpty();
  OnLifesStorageCountChanged.Raise(StoredLivesCount());
}

}  // namespace quorb
