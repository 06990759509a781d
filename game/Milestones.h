#pragma once
// The steps of the game and of exploring that achievements watch: each is raised with the name
// of its flag when it is reached. What leads to them is kept in the preference store.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace FindIt::Milestones {

constexpr const char* FIRST_ROUND = "Find it: first round";
constexpr const char* PERFECT_ROUND = "Find it: perfect round";
constexpr const char* EVERY_CONTINENT = "Find it: every continent";
constexpr const char* FIFTY_COUNTRIES = "Find it: fifty countries";
constexpr const char* EVERY_LAYER = "Every layer";
constexpr const char* COUNTRY_ON_EVERY_CONTINENT = "A country on every continent";
constexpr std::size_t COUNTRIES_TO_FIND = 50;

engine::Event<const std::string&>& onReached();
// Adds the item to the set kept under the key; the set's size afterwards.
std::size_t Keep(const std::string& key, const std::string& item);
// Whether each of the items is in the set kept under the key.
bool KeptAll(const std::string& key, const std::vector<std::string>& items);

}  // namespace FindIt::Milestones
