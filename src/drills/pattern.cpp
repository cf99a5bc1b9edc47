// Every card a pattern can draw, found by running its draw on every sequence of Random results.
#include "drills/pattern.h"

#include <vector>

namespace numbario {

namespace {

// Gives the results of one sequence; Next() steps to the following one as an odometer does, the
// last draw fastest. A draw's bound may depend on earlier results: only the draws before the one
// stepped are kept, so a later bound is asked for again.
class EveryDraw final : public RandomSource {
 public:
  std::int32_t Random(std::int32_t n) override {
    if (n <= 0) return 0;
    if (at_ == picks_.size()) picks_.push_back({0, n});
    return picks_[at_++].value;
  }

  // False after the last sequence.
  bool Next() {
    picks_.resize(at_);
    at_ = 0;
    while (!picks_.empty()) {
      Pick& last = picks_.back();
      if (++last.value < last.bound) return true;
      picks_.pop_back();
    }
    return false;
  }

 private:
  struct Pick {
    std::int32_t value;
    std::int32_t bound;
  };
  std::vector<Pick> picks_;
  std::size_t at_ = 0;
};

}  // namespace

void ForEachCard(const DrawPattern& p, const std::function<void(const TQuest&)>& each) {
  EveryDraw draws;
  do {
    TQuest q{};
    p.draw(q, draws);
    if (p.accept(q)) each(q);
  } while (draws.Next());
}

}  // namespace numbario
