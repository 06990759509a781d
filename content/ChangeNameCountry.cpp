#include "content/ChangeNameCountry.h"

void ChangeNameCountry::ViewName(const std::string& name) {
  if (text) text->text = name;
}
