#pragma once
// Sorting layers: named bands drawn in rank order; within a band, the integer sorting order decides
// (higher in front). The game names its layers once at start; an unknown name ranks as "Default".
#include <string>
#include <string_view>
#include <vector>

namespace fern {

// Sets the layer names, back to front. "Default" is added at rank 0 when missing.
void SetSortingLayers(const std::vector<std::string>& backToFront);
int SortingLayerRank(std::string_view name);

}  // namespace fern
