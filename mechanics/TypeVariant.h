#pragma once

#include <cstdint>

// The type of a stored property's value.
enum class TypeVariant : std::int32_t { Boolean = 0, Integer = 1, Float = 2 };
