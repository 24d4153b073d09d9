/*
 * Walks the world's scenes and draws them as a tree of ImGui nodes. ShowDebugOverlay writes the
 * clock and the hovered button, then hands each loaded scene and the persistent one to ShowScene,
 * which starts ShowObject at the objects without a parent; that recurses through the children. A
 * node that opens must be closed with TreePop, and a closed one skips its contents.
 */
#include "app/window/debug_overlay.h"

#include <cxxabi.h>
#include <imgui.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace app {
namespace {

const ImVec4 kInactiveText{0.55f, 0.55f, 0.55f, 1};

std::string TypeName(const engine::Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  // The demangler allocates with malloc, hence free; on failure it gives null and the raw name is
  // used.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? readable.get() : mangled;
}

void ShowObject(const engine::GameObject& object) {
  std::string title = object.name;
  if (!object.activeSelf())
    title += "  (off)";
  else if (!object.activeInHierarchy())
    title += "  (off above)";
  // Components are listed beneath the object too, so they also earn it an arrow.
  const bool hasChildren = !object.children().empty() || !object.components().empty();
  const ImGuiTreeNodeFlags flags = hasChildren ? 0 : ImGuiTreeNodeFlags_Leaf;
  if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, kInactiveText);
  // The address is the node's ID, so objects of one name open separately.
  const bool open = ImGui::TreeNodeEx(&object, flags, "%s", title.c_str());
  // Popped before the children, which choose their own colour.
  if (!object.activeInHierarchy()) ImGui::PopStyleColor();
  if (!open) return;
  for (const auto& component : object.components())
    ImGui::BulletText("%s%s", TypeName(*component).c_str(),
                      component->enabled() ? "" : "  (disabled)");
  for (const auto* child : object.children()) ShowObject(*child);
  ImGui::TreePop();
}

void ShowScene(const engine::Scene& scene) {
  if (!ImGui::TreeNodeEx(&scene, ImGuiTreeNodeFlags_DefaultOpen, "Scene %s (%zu objects)",
                         scene.name().c_str(), scene.objects().size()))
    return;
  for (const auto& object : scene.objects())
    if (object && !object->destroyed() && !object->parent()) ShowObject(*object);
  ImGui::TreePop();
}

}  // namespace

void ShowDebugOverlay(engine::World& world, const engine::UiPointer& pointer) {
  ImGui::SetNextWindowPos(ImVec2(12, 12), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(440, 520), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.88f);
  if (ImGui::Begin("Debug (F1)")) {
    const engine::Clock& clock = world.clock();
    ImGui::Text("frame %llu   game %.2f s   real %.2f s   scale %.4g",
                static_cast<unsigned long long>(clock.frameCount), clock.time, clock.realTime,
                clock.timeScale);
    const engine::Button* hovered = pointer.hovered();
    ImGui::Text("pointer over: %s", hovered ? hovered->gameObject().name.c_str() : "-");
    ImGui::Separator();
    for (const auto& scene : world.loadedScenes()) ShowScene(*scene);
    ShowScene(world.persistentScene());
  }
  // Begin needs its End even when the window is collapsed and it returned false.
  ImGui::End();
}

}  // namespace app
