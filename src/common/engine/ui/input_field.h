#pragma once
// InputField: a one-line text the player types. A left press on it starts editing (begin-edit
// handlers); while editing, the typed text of each frame is added (up to `characterLimit`
// characters, 0: no limit; line breaks are dropped), Backspace takes the last character away (and
// goes on at the platform's key repeat while held: Input::GetKeyDownRepeats), and
// Return or a press anywhere else ends editing (end-edit handlers, with the text). The first UiText
// among its descendants shows the text, with a caret while editing.
#include <functional>
#include <string>
#include <vector>

#include "common/engine/component.h"

namespace fern {

class Engine;

class InputField : public ComponentOf<InputField> {
 public:
  int characterLimit = 0;
  bool interactable = true;

  const std::string& text() const { return text_; }
  void SetText(std::string text);  // no handler runs; clipped to the limit
  bool isFocused() const { return focused_; }

  void AddOnBeginEdit(std::function<void()> handler) { onBegin_.push_back(std::move(handler)); }
  void AddOnEndEdit(std::function<void(const std::string&)> handler) { onEnd_.push_back(std::move(handler)); }
  void AddOnValueChanged(std::function<void(const std::string&)> handler) { onChanged_.push_back(std::move(handler)); }

  // Starts / ends editing from code (the UiSystem calls these for the player).
  void ActivateInputField();
  void DeactivateInputField();

  void OnDisable() override;

 private:
  friend class UiSystem;
  friend class UiLayout;
  void SyncShownText();  // before layout: the UiText shows the text (and the caret)
  void Type(const std::string& utf8);
  void Backspace();
  std::string text_;
  bool focused_ = false;
  std::vector<std::function<void()>> onBegin_;
  std::vector<std::function<void(const std::string&)>> onEnd_;
  std::vector<std::function<void(const std::string&)>> onChanged_;
};

}  // namespace fern
