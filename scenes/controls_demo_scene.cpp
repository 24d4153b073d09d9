/*
 * Builds a demo screen of interface controls beside a horse whose coat can be changed.
 * BuildControlsDemo registers the textures, adds the controller and lets each builder fill in the
 * controller's references. The controller's Awake then attaches the handlers and shows the
 * starting volume and coat. After that, presses and slider moves change labels, the listener's
 * volume, the materials or the dialog. Awake uses the references without testing them, so all the
 * building has to be done before it runs.
 */
#include "scenes/controls_demo_scene.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/audio.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/side_view.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::Ref;
using engine::Scene;
using namespace ui;

// The texture name is the key under which RegisterTextures adds the colour, and also the key that
// ShowCoat puts on the horse and the swatch.
struct Coat {
  const char* texture;
  const char* name;
  Color color;
};

// The order here is the order of the "Next coat" button. The first entry is also what the horse's
// material is made with and what Awake shows.
constexpr std::array<Coat, 4> kCoats{{
    {"demo_bay", "Bay", {0.55f, 0.33f, 0.17f, 1}},
    {"demo_grey", "Grey", {0.74f, 0.74f, 0.76f, 1}},
    {"demo_chestnut", "Chestnut", {0.74f, 0.38f, 0.16f, 1}},
    {"demo_black", "Black", {0.17f, 0.16f, 0.16f, 1}},
}};
// The mask both parts of the horse begin with. ShowCoat replaces it on the tail only, so the body
// keeps it.
constexpr const char* kMaskTexture = "demo_mask";
// The key under which the "Save clicks" button stores the count. The count itself starts at 0 with
// each new controller.
constexpr const char* kClicksPref = "demoClicks";
// A quarter of the slider's range of 0 to 1, so four presses go from one end to the other.
constexpr float kVolumeStep = 0.25f;

// Wires the demo's buttons; every handler only changes what the scene shows.
class ControlsDemoController : public engine::Component {
 public:
  // The builders assign these after the component has been added. A control without an entry here,
  // such as the disabled button, gets no handler.
  Ref<Button> countButton, holdButton, openDialogButton, closeDialogButton, saveButton, coatButton,
      quieterButton, louderButton, fadedButton, quitButton;
  Ref<Label> countLabel, holdLabel, volumeLabel, coatLabel, fadedLabel;
  Ref<engine::Slider> volumeSlider;
  Ref<Image> coatSwatch;
  Ref<GameObject> dialogPanel;
  Ref<engine::Renderer> horseBody, horseTail;

 protected:
  void Awake() override {
    Bind(countButton, [this] { countLabel->text = "Clicks: " + std::to_string(++_clicks); });
    // Holding needs both ends of the press, so this button listens to onPress and onRelease where
    // the others use Bind.
    holdButton->onPress.AddListener([this] { holdLabel->text = "Held"; });
    holdButton->onRelease.AddListener([this] { holdLabel->text = "Released"; });
    Bind(openDialogButton, [this] { dialogPanel->SetActive(true); });
    Bind(closeDialogButton, [this] { dialogPanel->SetActive(false); });
    Bind(saveButton, [this] { world().prefs().SetInt(kClicksPref, _clicks); });
    // The remainder wraps round the list: after index 3, (3 + 1) % 4 gives 0, the first coat.
    Bind(coatButton, [this] { ShowCoat((_coat + 1) % kCoats.size()); });
    // Both buttons move only the slider. Volume and label are left to the slider's own listener,
    // so dragging and pressing share one path.
    Bind(quieterButton, [this] { volumeSlider->SetValue(volumeSlider->value() - kVolumeStep); });
    Bind(louderButton, [this] { volumeSlider->SetValue(volumeSlider->value() + kVolumeStep); });
    Bind(fadedButton, [this] { fadedLabel->text = "Clicked through the fade"; });
    Bind(quitButton, [this] { world().RequestQuit(); });
    volumeSlider->onValueChanged.AddListener([this](float volume) { ShowVolume(volume); });
    // The listener above reports changes only, so the starting value is shown by hand. The volume
    // and coat labels are built empty and get their first text from these two calls.
    ShowVolume(volumeSlider->value());
    ShowCoat(0);
  }

 private:
  void ShowVolume(float volume) {
    // The volume is set on the world's listener and not on a source, so it governs the music
    // without the controller knowing about it.
    world().audioListener().volume = volume;
    // Rounded to the nearest whole number, as a dragged slider can stop anywhere: 0.756 shows as
    // 76%, where cutting off the fraction would give 75%.
    volumeLabel->text = "Volume " + std::to_string(std::lround(volume * 100)) + "%";
  }

  // Dresses the horse the way the game does: body colour and mask, tail mask from the coat.
  void ShowCoat(size_t index) {
    // The index must be below the number of coats, as the array is read without a check. The
    // remembered value is what the next press counts on from.
    _coat = index;
    const Coat& coat = kCoats[index];
    // Body and tail change different slots: the body takes the coat as its main texture, the tail
    // as its mask. The tail's main texture stays the one it was built with.
    horseBody->material()->SetTexture(engine::kMainTexSlot, coat.texture);
    horseTail->material()->SetTexture(engine::kMatCapMaskSlot, coat.texture);
    coatSwatch->texture = coat.texture;
    coatLabel->text = coat.name;
  }

  int _clicks = 0;
  size_t _coat = 0;
};

std::shared_ptr<engine::Material> MakeMaterial(std::string name, const char* mainTexture) {
  auto material = std::make_shared<engine::Material>();
  material->name = std::move(name);
  material->SetTexture(engine::kMainTexSlot, mainTexture);
  material->SetTexture(engine::kMatCapMaskSlot, kMaskTexture);
  return material;
}

// The names must match those used by the coats and the mask, since materials and swatch refer to
// textures by name alone.
void RegisterTextures(engine::TextureLibrary& textures) {
  for (const Coat& coat : kCoats) textures.Add(coat.texture, {coat.color, 0.3f});
  textures.Add(kMaskTexture, {{0.5f, 0.5f, 0.5f, 1}, 0.35f});
}

// Body and tail start from one material, as every horse model does; each renderer then gets
// its own copy when it is dressed.
void BuildHorse(Scene& scene, ControlsDemoController& demo) {
  // The camera stands 6 units in front of the horse, which is left at the origin, and 1.3 above
  // its ground.
  auto& camera = scene.CreateObject("mainCamera");
  camera.localPosition = {0, 1.3f, -6};
  camera.AddComponent<engine::Camera>();

  const auto material = MakeMaterial("Horse", kCoats[0].texture);
  auto& horse = scene.CreateObject("horse");
  horse.localRotation = SideViewFacing(false);
  auto& body = scene.CreateObject("horseBody", &horse).AddComponent<engine::Renderer>();
  body.mesh = engine::kHorseBodyMesh;
  body.sharedMaterials = {material};
  auto& tail = scene.CreateObject("horseTail", &horse).AddComponent<engine::Renderer>();
  tail.mesh = engine::kHorseTailMesh;
  tail.sharedMaterials = {material};
  demo.horseBody = &body;
  demo.horseTail = &tail;
}

void BuildControlsCard(Scene& scene, ControlsDemoController& demo) {
  auto& card =
      Panel(scene, nullptr, "controlsPanel", TopLeft(32, 104, 360, 568), theme::kDemoCard, false);
  // Rows are 72 apart and the buttons 56 high, which leaves gaps of 16. The seventh row, index 6,
  // runs from 456 to 512 in a card 568 high.
  const auto row = [](int index) { return 24.0f + 72.0f * static_cast<float>(index); };
  const auto button = [&](const char* name, int index, const char* caption) -> Button& {
    return MakeButton(scene, &card, name, TopLeft(24, row(index), 200, 56), caption);
  };
  const auto label = [&](const char* name, int index, const char* text) -> Label& {
    return Text(scene, &card, name, TopLeft(240, row(index), 104, 56), text, 22, theme::kLightText,
                engine::TextAlign::Left);
  };
  demo.countButton = &button("countButton", 0, "Click me");
  demo.countLabel = &label("countLabel", 0, "Clicks: 0");
  demo.holdButton = &button("holdButton", 1, "Hold me");
  demo.holdLabel = &label("holdLabel", 1, "Released");
  // Not kept by the controller, since it stays disabled and has nothing to do.
  button("disabledButton", 2, "Not available").interactable = false;
  demo.openDialogButton = &button("openDialogButton", 3, "Open dialog");
  demo.saveButton = &button("saveButton", 4, "Save clicks");
  demo.coatButton = &button("coatButton", 5, "Next coat");
  demo.quitButton = &button("quitButton", 6, "Quit");
}

void BuildSettingsCard(Scene& scene, ControlsDemoController& demo) {
  // Pinned by its top-right corner 32 from the right edge, mirroring the controls card at 32 from
  // the left.
  auto& card = Panel(scene, nullptr, "settingsPanel", Pinned(1, 0, -32, 104, 360, 568),
                     theme::kDemoCard, false);
  demo.volumeLabel = &Text(scene, &card, "volumeLabel", TopLeft(24, 20, 312, 32), "", 22,
                           theme::kLightText, engine::TextAlign::Left);
  // The range is 0 to 1 and the start is 1, so the label first reads "Volume 100%".
  demo.volumeSlider = &MakeSlider(scene, &card, "volumeSlider", TopLeft(24, 60, 312, 28), 0, 1, 1);
  demo.quieterButton =
      &MakeButton(scene, &card, "quieterButton", TopLeft(24, 104, 148, 48), "Quieter");
  demo.louderButton =
      &MakeButton(scene, &card, "louderButton", TopLeft(188, 104, 148, 48), "Louder");

  demo.coatSwatch = &Picture(scene, &card, "coatSwatch", TopLeft(24, 176, 64, 64), "");
  demo.coatLabel = &Text(scene, &card, "coatLabel", TopLeft(104, 176, 232, 64), "", 26,
                         theme::kLightText, engine::TextAlign::Left);

  auto& faded =
      Panel(scene, &card, "fadedGroup", TopLeft(24, 264, 312, 132), theme::kDemoFaded, false);
  // The opacity is set once on the group and covers the label and button inside it. The button
  // keeps its handler, to show that fading does not stop clicks.
  faded.AddComponent<engine::Group>().alpha = 0.45f;
  demo.fadedLabel = &Text(scene, &faded, "fadedLabel", TopLeft(16, 8, 280, 40),
                          "Group at 45% opacity", 20, theme::kDemoText, engine::TextAlign::Left);
  demo.fadedButton =
      &MakeButton(scene, &faded, "fadedButton", TopLeft(16, 60, 280, 56), "Faded button");

  // Built before the glass so that the glass lies over it. The glass spans 420 to 540 and takes
  // the pointer, so this button, at 440 to 496, is covered completely.
  MakeButton(scene, &card, "coveredButton", TopLeft(24, 440, 312, 56), "Under the glass");
  auto& glass =
      Panel(scene, &card, "blockingPanel", TopLeft(12, 420, 336, 120), theme::kDemoGlass, true);
  Text(scene, &glass, "blockingLabel", TopLeft(12, 86, 312, 30), "A panel that blocks input", 18,
       theme::kLightText);
}

void BuildDialog(Scene& scene, ControlsDemoController& demo) {
  // The dimmer is the object that is shown and hidden, and the box goes with it as its child. The
  // dimmer takes the pointer across the whole screen, so the box need not.
  auto& dim = Panel(scene, nullptr, "dialogPanel", Fill(), theme::kDimmer, true);
  auto& box = Panel(scene, &dim, "dialogBox", Centered(0, 0, 520, 240), theme::kDemoDialog, false);
  Text(scene, &box, "dialogLabel", TopLeft(24, 24, 472, 100),
       "This panel blocks every click beneath it.", 26, theme::kDemoText);
  demo.closeDialogButton =
      &MakeButton(scene, &box, "closeDialogButton", TopLeft(160, 152, 200, 56), "Close");
  demo.dialogPanel = &dim;
  dim.SetActive(false);
}

}  // namespace

void BuildControlsDemo(Scene& scene) {
  RegisterTextures(scene.world().textures());
  // Added first because the builders below write their controls into it.
  auto& demo = scene.CreateObject("controlsDemo").AddComponent<ControlsDemoController>();

  Text(scene, nullptr, "titleLabel", Pinned(0.5f, 0, 0, 24, 900, 56), "Furlong controls", 40,
       theme::kDemoText);
  BuildHorse(scene, demo);
  BuildControlsCard(scene, demo);
  BuildSettingsCard(scene, demo);
  // Built after the cards so that its dimmer lies over them.
  BuildDialog(scene, demo);

  auto& music = scene.CreateObject("music").AddComponent<engine::AudioSource>();
  music.clip = "demo_theme";
  music.loop = true;
  music.playOnAwake = true;
}

}  // namespace scenes
