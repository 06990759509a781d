#pragma once
// A kept copy of the fields a pass reads from a list of components, to tell whether any changed
// since. Each kind names its fields with an overload `ComparedFields(const T&)` returning a tuple
// of them (std::tie); a field not named there is not seen to change.

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The components of a list as last seen, each with a copy of its fields.
template <class T>
class KeptFields {
 public:
  // Whether the list or a field of its components differs from the copy; the copy follows it.
  bool Changed(const std::vector<T*>& items) {
    bool changed = items.size() != items_.size();
    items_.resize(items.size());
    fields_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items_[i] == items[i] && fields_[i] == ComparedFields(*items[i])) continue;
      changed = true;
      items_[i] = items[i];
      fields_[i] = ComparedFields(*items[i]);
    }
    return changed;
  }

 private:
  template <class... A>
  static std::tuple<std::remove_cvref_t<A>...> Copy(const std::tuple<A...>&);
  using Fields = decltype(Copy(ComparedFields(std::declval<const T&>())));

  std::vector<const T*> items_;
  std::vector<Fields> fields_;
};

}  // namespace engine
