#pragma once
// ScrollView: a viewport (its own rectangle) that clips its descendants and shows a part of its
// content: the child named `contentName`, or its first child when there is none of that name. The
// content keeps its own size (a row layout that fits its texts grows it); when vertical scrolling
// is on, its top sits at the viewport's top moved up by the scroll offset. The player scrolls with
// the wheel over it and by dragging it with the left button.
//
// verticalNormalizedPosition: 1 shows the top, 0 the bottom. Setting it holds until the next layout
// so that a content that grew this frame is scrolled by its new height (set 0 after appending a line
// and the view shows the new last line).
#include <optional>
#include <string>

#include "common/engine/component.h"

namespace fern {

class ScrollView : public ComponentOf<ScrollView> {
 public:
  bool vertical = true;
  std::string contentName = "Content";
  float scrollSensitivity = 30;  // canvas units per wheel notch

  float scrollOffset() const { return offset_; }  // canvas units the content is moved up
  float maxScrollOffset() const { return maxOffset_; }
  void SetScrollOffset(float offset);
  void ScrollBy(float units) { SetScrollOffset(offset_ + units); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

 private:
  friend class UiLayout;
  float offset_ = 0;
  float maxOffset_ = 0;
  std::optional<float> pendingNormalized_;
};

}  // namespace fern
