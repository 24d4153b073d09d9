/*
 * Polls the wallet each frame and moves a label towards its balance, restarting the count whenever
 * the balance changes.
 */
#include "game/frontend/coin_counter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/world.h"
#include "game/progress/wallet.h"
#include "game/sound/sound_effects.h"

namespace furlong::frontend {

void CoinCounter::Start() {
  _target = progress::Balance(world().prefs());
  _from = _target;
  Show(_target);
}

void CoinCounter::LateUpdate() {
  const int32_t balance = progress::Balance(world().prefs());
  const double now = world().clock().realTime;
  // A credit during a count goes on from the amount on show: at 150 of 200, a new balance of 300
  // counts from 150 to 300.
  if (balance != _target) {
    // A credit counts up from what the label shows; a spend is shown as it is.
    _from = balance > _target ? _shown : balance;
    _target = balance;
    _countStartedAt = now;
    if (_from < _target) sound::SoundEffects::PlayEffect(sound::SoundEffect::CoinsCredited);
  }
  // From 100 to 200, 0.4 seconds in, the share is 0.5 and the label shows 150; past 0.8 seconds it
  // stays at 1.
  const double share = std::clamp((now - _countStartedAt) / kCountSeconds, 0.0, 1.0);
  Show(static_cast<int32_t>(std::lround(_from + (_target - _from) * share)));
}

void CoinCounter::Show(int32_t amount) {
  _shown = amount;
  const std::string text = std::to_string(amount);
  if (engine::Label* shownIn = label.get(); shownIn && shownIn->text != text) shownIn->text = text;
}

}  // namespace furlong::frontend
