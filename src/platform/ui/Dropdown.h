#pragma once
// A control that shows the chosen option in `captionText` and, when clicked, opens a list of
// every option below itself (above when there is no room below). Picking an item sets
// `value` and closes the list; a click anywhere else closes it without a change.
//
// The list is built by the dropdown itself, as the last children of the root canvas so that
// it draws and takes pointers above everything else there: a full-window invisible blocker,
// then the list with one button per option.
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "platform/scene/Handle.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace quorb::platform {

class GameObject;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::string image;  // sprite name, may be empty
  };

  std::vector<OptionData> options;
  Event<Dropdown, int> onValueChanged{"onValueChanged"};

  // Look of the list it builds.
  Color listColor = Color::White();
  Color itemColor = Color::White();
  Color selectedItemColor{0.85f, 0.85f, 0.85f, 1};
  Color itemTextColor = Color::Black();
  float itemHeight = 0;  // canvas units; 0 = the dropdown's own height

  int value() const { return selected; }
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }

  Text* captionText() const;
  void SetCaptionText(Text* text);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Shows the current option's text in the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const;
  // The list's object while it is open (tests and tools click its items).
  GameObject* listObject() const;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void Set(int index, bool sendCallback);
  void Pick(int index);

  int selected = 0;
  Handle<Text> caption;
  Handle<GameObject> blocker, list;
  std::vector<Subscription> clicks;  // blocker and items
};

}  // namespace quorb::platform
