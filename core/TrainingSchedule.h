#pragma once
// When to see an exercise again, by the SM-2 scheme of spaced review: each exercise keeps an
// ease and an interval in days; solved, its interval grows (one day, six days, then times the
// ease), failed, it comes back the same day and starts over. The clock is the caller's, so the
// schedule is judged the same way whatever day it runs.

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace training {

/// How an exercise went, from the SM-2 grades: 5 solved at once, 4 with a hint, 3 after a wrong
/// move; failed (2 and below) brings it back the same day.
enum class Recall { Failed = 2, AfterRetry = 3, WithHint = 4, AtOnce = 5 };

struct ReviewCard {
  int Repetitions = 0;  // solved in a row
  double Ease = 2.5;
  int IntervalDays = 0;
  std::chrono::sys_days Due{};
};

/// The SM-2 step: the card after an exercise on `today`.
ReviewCard Reviewed(ReviewCard card, Recall recall, std::chrono::sys_days today);

class ReviewSchedule {
 public:
  using Clock = std::function<std::chrono::sys_days()>;
  explicit ReviewSchedule(Clock today) : today_(std::move(today)) {}

  /// A new exercise, due today; one already scheduled keeps its card.
  void Add(const std::string& id);
  /// Records how the exercise went today. Unknown ids are ignored.
  void Record(const std::string& id, Recall recall);
  /// The exercises due today or earlier, the longest overdue first.
  std::vector<std::string> DueToday() const;
  const ReviewCard* Card(const std::string& id) const;

 private:
  Clock today_;
  std::map<std::string, ReviewCard> cards_;
};

}  // namespace training
