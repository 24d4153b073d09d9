#pragma once

// The UI kit scene builders lay out their screens with: where things sit, what they are and the
// colours they take.
#include "scenes/ui_kit_layout.h"
#include "scenes/ui_kit_theme.h"
#include "scenes/ui_kit_widgets.h"
