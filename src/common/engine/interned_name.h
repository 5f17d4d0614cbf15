#pragma once
// InternedName: a short name the game gives many parts alike (a sorting layer, a tag), kept once
// for the whole program and held by a pointer. Copying one copies a pointer, it takes a word in
// the part instead of a string's four, and two are the same name exactly when their pointers are.
//
//   InternedName{}           the empty name
//   InternedName("Front")    the one shared copy of "Front", made on first use and kept for good
//   name.str()               the text, valid for the rest of the program
// Making one from text looks the text up under a lock, so any thread may; the game names its
// parts a few dozen ways, so the table stays small.
#include <string>
#include <string_view>

namespace fern {

class InternedName {
 public:
  InternedName() = default;
  explicit InternedName(std::string_view text);

  const std::string& str() const { return *text_; }
  bool empty() const { return text_->empty(); }
  bool operator==(const InternedName& other) const { return text_ == other.text_; }

 private:
  static const std::string* Empty();
  const std::string* text_ = Empty();
};

}  // namespace fern
