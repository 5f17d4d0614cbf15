/*
 * Keeps one process-wide list of layer names, back to front, in which a name's index is its rank.
 */
#include "common/engine/sorting_layer.h"

#include <algorithm>

namespace fern {
namespace {

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  return layers;
}

int& DefaultRank() {
  static int rank = 0;
  return rank;
}

}  // namespace

void SetSortingLayers(const std::vector<std::string>& backToFront) {
  auto& layers = Layers();
  layers.clear();
  for (const auto& name : backToFront)
    if (std::find(layers.begin(), layers.end(), name) == layers.end()) layers.push_back(name);
  // "Default" is always a layer; when the game did not place it, it is the back-most.
  if (std::find(layers.begin(), layers.end(), "Default") == layers.end())
    layers.insert(layers.begin(), "Default");
  // Must come after the insert above, which can shift every rank: for "Ground", "Default", "Top"
  // this stores 1.
  DefaultRank() = SortingLayerRank("Default");
}

int DefaultSortingLayerRank() { return DefaultRank(); }

int SortingLayerRank(std::string_view name) {
  const auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), name);
  // This second search cannot fail, since the starting list and SetSortingLayers both keep
  // "Default" present.
  if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
  return static_cast<int>(it - layers.begin());
}

}  // namespace fern
