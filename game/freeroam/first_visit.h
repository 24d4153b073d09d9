#pragma once

#include "engine/event.h"
#include "engine/object.h"

namespace furlong::freeroam {

// Fires OnFirstVisit when its scene starts for the first time on this data folder.
class FirstVisit : public engine::Component {
 public:
  engine::Event<> OnFirstVisit;

 protected:
  void Start() override;
};

}  // namespace furlong::freeroam
