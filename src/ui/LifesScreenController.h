#pragma once
// The stored-lives screen: lives won from chests are kept in the saved progress until the player
// takes them, one row per source ("From: Star chest", with its count). Taking one needs room
// below the 5 lives; at 5 the row keeps its count and the lives-full message shows. Every add
// and take is saved at once.
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

class LifesScreenItem;

class LifesScreenController : public platform::Component {
 public:
  static inline LifesScreenController* Instance = nullptr;
  static inline platform::Event<LifesScreenController, int> OnLifesStorageCountChanged{"OnLifesStorageCountChanged"};

  static constexpr float ROW_SPACING = 140;  // canvas units from one row's top to the next

  std::string rowTemplate;  // a registered template carrying a LifesScreenItem
  platform::Handle<platform::GameObject> parent;
  platform::Handle<platform::GameObject> emptyText;  // shown while nothing is stored
  std::vector<platform::Handle<LifesScreenItem>> instantiatedObjects;

  // Stored lives in the saved progress.
  static int StoredLivesCount();
  int lifesStorageCount() const { return StoredLivesCount(); }

  void Awake() override;
  void OnDestroy() override;

  void AddLifeForStorage(int count, std::string_view source);
  // Through the live screen when it stands; else straight into the saved progress (the screen
  // reads it when it opens). Either way saved and announced.
  static void StoreLives(int count, std::string_view source);
  void GetLife(LifesScreenItem& life);

 private:
  void InstantiateLifeItem(const std::string& source);
  void ShowEmpty();
  void Layout();
};

}  // namespace quorb
