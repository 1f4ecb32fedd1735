/*
 * Turns puzzle results into a new Glicko-2 rating and draws the next puzzle near a rating.
 * AfterPuzzle treats one try as a rating period of a single game and hands it to UpdateRating,
 * which moves to the system's own scale, weighs each result with G and E, takes the volatility
 * from NewVolatility and scales back. No state is kept here: the caller supplies the done ids and
 * the random number.
 */
#include "TrainingRating.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace training {

namespace {

// Glicko-2's own scale: ratings and deviations divided by this about 1500.
constexpr double kScale = 173.7178;
// The system constant: how much the volatility may change in a period.
constexpr double kTau = 0.5;
constexpr double kConvergence = 0.000001;
// Deviations stay within these: a new player's, and a floor that keeps the rating moving.
constexpr double kMaxDeviation = 350;
constexpr double kMinDeviation = 30;

// The weight of an opponent's result: 1 at deviation zero, less as it grows, about 0.97 for 80
// points.
double G(double phi) {
  return 1.0 / std::sqrt(1.0 + 3.0 * phi * phi / (std::numbers::pi * std::numbers::pi));
}
double E(double mu, double muJ, double phiJ) { return 1.0 / (1.0 + std::exp(-G(phiJ) * (mu - muJ))); }

/// The new volatility by the Illinois algorithm (step 5 of the system).
double NewVolatility(double phi, double sigma, double v, double delta) {
  const double a = std::log(sigma * sigma);
  const auto f = [&](double x) {
    const double ex = std::exp(x);
    const double d = phi * phi + v + ex;
    return ex * (delta * delta - phi * phi - v - ex) / (2.0 * d * d) - (x - a) / (kTau * kTau);
  };
  // The root of f is sought in x = ln(sigma^2), between two ends whose names do not tell their
  // order: in the else branch f(a) is negative, so upper steps down below lower until f is no
  // longer negative.
  double lower = a;
  double upper = 0;
  if (delta * delta > phi * phi + v) {
    upper = std::log(delta * delta - phi * phi - v);
  } else {
    double k = 1;
    while (f(a - k * kTau) < 0) k += 1;
    upper = a - k * kTau;
  }
  double fLower = f(lower);
  double fUpper = f(upper);
  while (std::abs(upper - lower) > kConvergence) {
    const double c = lower + (lower - upper) * fLower / (fUpper - fLower);
    const double fc = f(c);
    if (fc * fUpper <= 0) {
      lower = upper;
      fLower = fUpper;
    } else {
      // The same end is kept, so its value is halved; otherwise it could stay put and slow the
      // convergence.
      fLower /= 2;
    }
    upper = c;
    fUpper = fc;
  }
  return std::exp(lower / 2);
}

}  // namespace

GlickoRating UpdateRating(const GlickoRating& player, std::span<const RatedResult> results) {
  const double mu = (player.Rating - 1500) / kScale;
  const double phi = std::clamp(player.Deviation, kMinDeviation, kMaxDeviation) / kScale;
  const double sigma = player.Volatility;
  if (results.empty()) {
    GlickoRating idle = player;
    // From 30 with a volatility of 0.06 the deviation grows to about 31.8.
    idle.Deviation = std::min(kMaxDeviation, std::sqrt(phi * phi + sigma * sigma) * kScale);
    return idle;
  }
  double vInverse = 0;
  double sum = 0;
  for (const RatedResult& r : results) {
    const double muJ = (r.OpponentRating - 1500) / kScale;
    const double phiJ = r.OpponentDeviation / kScale;
    const double e = E(mu, muJ, phiJ);
    vInverse += G(phiJ) * G(phiJ) * e * (1 - e);
    sum += G(phiJ) * (std::clamp(r.Score, 0.0, 1.0) - e);
  }
  const double v = 1.0 / vInverse;
  const double newSigma = NewVolatility(phi, sigma, v, v * sum);
  // The deviation first widens by the new volatility, then narrows by what the results tell.
  const double phiStar = std::sqrt(phi * phi + newSigma * newSigma);
  const double newPhi = 1.0 / std::sqrt(1.0 / (phiStar * phiStar) + 1.0 / v);
  GlickoRating next;
  next.Rating = 1500 + kScale * (mu + newPhi * newPhi * sum);
  next.Deviation = std::clamp(newPhi * kScale, kMinDeviation, kMaxDeviation);
  next.Volatility = newSigma;
  return next;
}

GlickoRating AfterPuzzle(const GlickoRating& player, int puzzleRating, bool solved) {
  const RatedResult result{static_cast<double>(puzzleRating), kPuzzleDeviation, solved ? 1.0 : 0.0};
  return UpdateRating(player, std::span(&result, 1));
}

std::optional<std::size_t> ChoosePuzzle(std::span<const Puzzle> puzzles, double rating,
                                        std::optional<Theme> theme,
                                        const std::unordered_set<std::string>& done, std::uint64_t draw) {
  std::vector<std::size_t> open;
  double nearest = INFINITY;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    if ((theme && !puzzles[i].Has(*theme)) || done.contains(puzzles[i].Id)) continue;
    open.push_back(i);
    nearest = std::min(nearest, std::abs(puzzles[i].Rating - rating));
  }
  if (open.empty()) return std::nullopt;
  // The nearest puzzle is within reach, so the modulo below never divides by zero. For a rating of
  // 1500, puzzles at 1580 and 1640 both stay; were the nearest at 1900, only those exactly 400
  // away would.
  const double reach = std::max(nearest, static_cast<double>(kChoiceWindow));
  std::erase_if(open, [&](std::size_t i) { return std::abs(puzzles[i].Rating - rating) > reach; });
  return open[draw % open.size()];
}

}  // namespace training
