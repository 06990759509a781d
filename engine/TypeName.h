#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The class name without namespaces: "InternetChecker", "Singleton<Camera>".
std::string TypeNameOf(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
  return TypeNameOf(typeid(T));
}

}  // namespace engine
