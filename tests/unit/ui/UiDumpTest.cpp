/*
 * Builds a small menu and checks what UiDump reports about it, first as entries and then as JSON.
 * Entries come parent before child, and the JSON array uses the same order, so both halves of the
 * test index the same objects. The scene is set up to exercise inherited alpha, a disabled button,
 * an inactive object and a screen at half the reference size.
 */
#include "platform/ui/UiDump.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "unit/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {
// An empty component that checks user-defined types are listed too, under their
// namespace-qualified name.
class MenuScript : public Component {};
} // namespace

using UiDumpTest = UiFixture;

TEST_F(UiDumpTest, ListsActiveObjectsWithScreenRectsTextAndState) {
    Screen::SetSize(540, 960);
    Canvas* canvas = MakeCanvas("MenuCanvas");
    canvas->gameObject()->AddComponent<MenuScript>();
    Image* image = MakeImage("Play", canvas->transform(), {0, 0}, {400, 200});
    // Anchors and pivot all sit at the top-left corner, so a zero position puts the image exactly
    // in that corner of the canvas.
    Rt(image)->setAnchors({0, 1}, {0, 1});
    Rt(image)->setPivot({0, 1});
    auto* button = image->gameObject()->AddComponent<Button>();
    RectTransform* labelRt = MakeRect("Label", Rt(image));
    labelRt->gameObject()->AddComponent<Text>()->setText("开始");
    GameObject* hidden = MakeRect("Hidden", canvas->transform())->gameObject();
    hidden->SetActive(false);
    // The group sits on the canvas, yet the 0.5 is expected on the Play entry: the dump reports
    // the alpha combined from the parents.
    canvas->gameObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
    button->setInteractable(false);
    Step();

    std::vector<UiDumpEntry> entries = UiDump::Collect();
    // Canvas, Play and Label; the inactive Hidden object is left out. The check is fatal because
    // the lines below index the entries.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].path, "MenuCanvas");
    EXPECT_EQ(entries[1].path, "MenuCanvas/Play");
    EXPECT_EQ(entries[2].path, "MenuCanvas/Play/Label");
    // Top-left origin in screen pixels: 400 x 200 units at scale 0.5 in the top-left corner.
    EXPECT_EQ(entries[1].screenRect, Rect(0, 0, 200, 100));
    EXPECT_EQ(entries[1].components, (std::vector<std::string>{"RectTransform", "Image", "Button"}));
    EXPECT_EQ(entries[1].interactable, std::optional<bool>(false));
    EXPECT_FLOAT_EQ(entries[1].alpha, 0.5f);
    EXPECT_EQ(entries[2].text, std::optional<std::string>("开始"));
    // The Label has no control of its own, so the state is absent and not false, even though its
    // parent button is disabled.
    EXPECT_FALSE(entries[2].interactable.has_value());
    EXPECT_NE(std::find(entries[0].components.begin(), entries[0].components.end(),
                        "(anonymous namespace)::MenuScript"),
              entries[0].components.end());

    nlohmann::ordered_json json = UiDump::ToJson();
    EXPECT_EQ(json[1]["rect"], nlohmann::ordered_json::parse("[0, 0, 200, 100]"));
    EXPECT_EQ(json[2]["text"], "开始");
    EXPECT_FALSE(json[1]["interactable"].get<bool>());
}
