#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"

namespace scenes_test {

// Scripts and tests find objects by name, so a scene names them one way:
// - a list field's elements "field[i]", each list numbered 0 to n - 1 (a scene may hold several
//   copies of one list, as every horse model holds its "patternSpots[i]");
// - a widget's decorative pieces "partN" under it, numbered 0 to n - 1;
// - no other number in a name, except in the fields the controllers declare with one;
// - no two children of one parent under the same name.
// Returns one line per object that breaks a rule: its path and what is wrong.
std::vector<std::string> ObjectNameProblems(const engine::Scene& scene);

}  // namespace scenes_test
