#pragma once

#include <cstdint>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace furlong::frontend {

// Keeps a coin label on the wallet. A credit counts up to the new balance over a moment of
// real time, with the coins sound, so the player sees the coins come in; a spend shows at
// once. The label shows the balance as it is when the counter starts.
class CoinCounter : public engine::Component {
 public:
  static constexpr double kCountSeconds = 0.8;

  engine::Ref<engine::Label> label;

  // The amount the label shows now.
  int32_t shown() const { return _shown; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Show(int32_t amount);

  int32_t _shown = 0;
  int32_t _from = 0;
  int32_t _target = 0;
  double _countStartedAt = 0;
};

}  // namespace furlong::frontend
