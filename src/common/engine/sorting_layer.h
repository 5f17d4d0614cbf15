#pragma once
// Sorting layers: named bands drawn in rank order; within a band, the integer sorting order decides
// (higher in front). The game names its layers once at start; an unknown name ranks as "Default".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/engine/interned_name.h"

namespace fern {

// Sets the layer names, back to front. "Default" is added at rank 0 when missing.
void SetSortingLayers(const std::vector<std::string>& backToFront);
int SortingLayerRank(std::string_view name);
// Where "Default" ranks now (0 unless the game placed it behind other layers).
int DefaultSortingLayerRank();
// The name "Default", where a drawn part's layer starts.
inline const InternedName& DefaultSortingLayerName() {
  static const InternedName name("Default");
  return name;
}

// The sorting layer of a drawn component: its name, and its rank looked up once when it is set.
class SortingLayered {
 public:
  const std::string& sortingLayerName() const { return layerName_.str(); }
  void SetSortingLayerName(std::string_view name) {
    layerName_ = InternedName(name);
    layerRank_ = SortingLayerRank(name);
  }
  // A component never given a layer is on "Default" wherever the game ranks it.
  int sortingLayerRank() const { return layerRank_ >= 0 ? layerRank_ : DefaultSortingLayerRank(); }

 private:
  InternedName layerName_ = DefaultSortingLayerName();
  int layerRank_ = -1;  // -1: never set
};

}  // namespace fern
