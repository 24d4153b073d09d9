#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "game/freeroam/missions_content.h"

namespace furlong::freeroam {

// Finds an object of the level by name; null when none has it.
using ObjectFinder = std::function<engine::GameObject*(std::string_view name)>;

// The handler an operation of the wiring stands for. Throws the content error
// "<file>: <entry>: <problem>" for an unknown operation, an unknown object, an object that lacks
// what the operation works on, or a missing or wrong argument.
std::function<void()> BindOperation(const std::filesystem::path& file, const OperationContent& op,
                                    const ObjectFinder& find);
// Adds the operations to the event as scene wiring, in order.
void Wire(engine::Event<>& event, const std::filesystem::path& file, const Operations& ops,
          const ObjectFinder& find);
// Every operation the wiring knows, in the order of its table.
std::vector<std::string_view> OperationNames();

}  // namespace furlong::freeroam
