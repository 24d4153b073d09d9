#include "game/frontend/wheel.h"

#include <algorithm>
#include <string>

#include "engine/world.h"

namespace furlong::frontend {
namespace {

// Each step waits longer than the one before, from a quick flicker to a slow last click.
constexpr double kFirstStepSeconds = 0.04;
constexpr double kLastStepSeconds = 0.25;

double StepSeconds(int step, int steps) {
  const double progress = static_cast<double>(step) / steps;
  return kFirstStepSeconds + (kLastStepSeconds - kFirstStepSeconds) * progress * progress;
}

}  // namespace

void PrizeWheel::Start() {
  Bind(spinButton, [this] { Spin(); });
}

void PrizeWheel::OnDisable() {
  _spinning = false;
  if (spinButton) spinButton->interactable = true;
}

int PrizeWheel::DrawItem() {
  float total = 0;
  for (const WheelItem& item : items) total += std::max(0.0f, item.dropChance);
  if (total <= 0) return -1;
  const float draw = world().random().Range(0.0f, total);
  float reached = 0;
  int last = -1;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].dropChance <= 0) continue;
    reached += items[i].dropChance;
    last = static_cast<int>(i);
    if (draw < reached) return last;
  }
  // The draw includes its upper end, which belongs to the last section that can win.
  return last;
}

void PrizeWheel::Spin() {
  if (_spinning) return;
  const int target = DrawItem();
  if (target < 0) return;
  _spinning = true;
  if (spinButton) spinButton->interactable = false;
  StartRoutine(Turn(target));
}

engine::Routine PrizeWheel::Turn(int target) {
  const int count = static_cast<int>(items.size());
  const int steps = kFullTurns * count + (target - _lit + count) % count;
  for (int step = 1; step <= steps; ++step) {
    co_await engine::WaitSeconds(StepSeconds(step, steps));
    Light((_lit + 1) % count);
  }
  Finish(target);
}

void PrizeWheel::Light(int index) {
  _lit = index;
  const WheelItem& item = items[static_cast<size_t>(index)];
  if (!selector || !item.itemObject) return;
  const auto* section = item.itemObject->GetComponent<engine::UiRect>();
  auto* frame = selector->GetComponent<engine::UiRect>();
  if (section && frame) frame->layout.position = section->layout.position;
}

void PrizeWheel::Finish(int index) {
  const WheelItem& item = items[static_cast<size_t>(index)];
  WheelResults results;
  // The wheel pays nothing, so it says what a paid spin would have won.
  results.output = "Would have won " + item.prefix + std::to_string(item.itemValue) + item.affix;
  results.itemsWon.push_back(item);
  SetText(outputText, results.output);
  if (spinButton) spinButton->interactable = true;
  _spinning = false;
  onSpinEnded.Invoke(results);
}

}  // namespace furlong::frontend
