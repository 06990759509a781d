#pragma once
// One round of the game: its questions drawn from a pool without repeats, the answers given, the
// score and the places missed.

#include <random>
#include <string>
#include <vector>

namespace FindIt {

class QuizRound {
 public:
  static constexpr int QUESTIONS = 10;

  struct Answer {
    std::string place;
    bool right = false;
    float distanceKm = 0;  // from the tap to the place; 0 when right or not a tap
  };

  QuizRound() = default;
  // Up to `count` places of the pool, each at most once, in a random order.
  QuizRound(std::vector<std::string> pool, std::mt19937& random, int count = QUESTIONS);

  const std::vector<std::string>& Questions() const { return questions_; }
  int Count() const { return static_cast<int>(questions_.size()); }
  // The number of the question asked now, from 0; Count() once the round is over.
  int Index() const { return static_cast<int>(answers_.size()); }
  bool Finished() const { return Index() >= Count(); }
  // The place asked now; empty once the round is over.
  const std::string& Current() const;
  // Ends the question asked now; nothing once the round is over.
  void Give(bool right, float distanceKm);
  int Score() const;
  std::vector<std::string> Missed() const;
  const std::vector<Answer>& Answers() const { return answers_; }

 private:
  std::vector<std::string> questions_;
  std::vector<Answer> answers_;
};

}  // namespace FindIt
