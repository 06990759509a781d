#include "game/QuizRound.h"

#include <algorithm>

namespace FindIt {

QuizRound::QuizRound(std::vector<std::string> pool, std::mt19937& random, int count) {
  std::sort(pool.begin(), pool.end());
  pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
  std::shuffle(pool.begin(), pool.end(), random);
  pool.resize(std::min<std::size_t>(pool.size(), static_cast<std::size_t>(std::max(count, 0))));
  questions_ = std::move(pool);
}

const std::string& QuizRound::Current() const {
  static const std::string none;
  return Finished() ? none : questions_[answers_.size()];
}

void QuizRound::Give(bool right, float distanceKm) {
  if (Finished()) return;
  answers_.push_back({Current(), right, right ? 0 : distanceKm});
}

int QuizRound::Score() const {
  return static_cast<int>(std::count_if(answers_.begin(), answers_.end(), [](const Answer& a) { return a.right; }));
}

std::vector<std::string> QuizRound::Missed() const {
  std::vector<std::string> missed;
  for (const Answer& a : answers_)
    if (!a.right) missed.push_back(a.place);
  return missed;
}

}  // namespace FindIt
