#pragma once
// The text forms of property values: "True"/"False", decimal integers, floats with at most
// seven significant digits ("0.3333333", "1E-05"). Reading throws std::invalid_argument for a
// text that is not of the type.

#include <string>

namespace PropertyText {

std::string Format(bool value);
std::string Format(int value);
std::string Format(float value);

template <class T>
T Parse(const std::string& text);
template <>
bool Parse<bool>(const std::string& text);
template <>
int Parse<int>(const std::string& text);
template <>
float Parse<float>(const std::string& text);

}  // namespace PropertyText
