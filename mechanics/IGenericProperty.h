#pragma once

// The common type of every typed property view.
class IGenericProperty {
 public:
  virtual ~IGenericProperty() = default;
};
