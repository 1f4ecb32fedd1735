/*
 * Spaces exercises out by how well they were recalled. Reviewed works out a card's next state from
 * a copy and touches nothing else; ReviewSchedule keeps the cards by id, asks its clock for the
 * day whenever it needs one, and lists what is due. Add must come before Record, which otherwise
 * finds no card to update.
 */
#include "TrainingSchedule.h"

#include <algorithm>
#include <cmath>

namespace training {

namespace {

constexpr double kLeastEase = 1.3;
// A failed exercise comes back the same day, later in the session, and starts over.
constexpr int kAgainInterval = 0;
constexpr int kFirstInterval = 1;
constexpr int kSecondInterval = 6;

}  // namespace

ReviewCard Reviewed(ReviewCard card, Recall recall, std::chrono::sys_days today) {
  const int grade = static_cast<int>(recall);
  if (grade < static_cast<int>(Recall::AfterRetry)) {
    card.Repetitions = 0;
    card.IntervalDays = kAgainInterval;
  } else {
    // The ease used is the one from before this answer: six days at 2.5 give 15.
    card.IntervalDays = card.Repetitions == 0 ? kFirstInterval
                        : card.Repetitions == 1
                            ? kSecondInterval
                            : static_cast<int>(std::lround(card.IntervalDays * card.Ease));
    ++card.Repetitions;
  }
  const int miss = 5 - grade;
  // Grade 5 adds 0.1, 4 changes nothing, 3 takes 0.14 and 2 takes 0.32.
  card.Ease = std::max(kLeastEase, card.Ease + 0.1 - miss * (0.08 + miss * 0.02));
  card.Due = today + std::chrono::days(card.IntervalDays);
  return card;
}

void ReviewSchedule::Add(const std::string& id) {
  ReviewCard card;
  card.Due = today_();
  cards_.try_emplace(id, card);
}

void ReviewSchedule::Record(const std::string& id, Recall recall) {
  const auto found = cards_.find(id);
  if (found != cards_.end()) found->second = Reviewed(found->second, recall, today_());
}

std::vector<std::string> ReviewSchedule::DueToday() const {
  const std::chrono::sys_days today = today_();
  std::vector<std::pair<std::chrono::sys_days, std::string>> due;
  for (const auto& [id, card] : cards_) {
    if (card.Due <= today) due.emplace_back(card.Due, id);
  }
  // Pairs sort by date, then by id, so equal dates keep a fixed order.
  std::sort(due.begin(), due.end());
  std::vector<std::string> ids;
  for (const auto& entry : due) ids.push_back(entry.second);
  return ids;
}

const ReviewCard* ReviewSchedule::Card(const std::string& id) const {
  const auto found = cards_.find(id);
  return found == cards_.end() ? nullptr : &found->second;
}

}  // namespace training
