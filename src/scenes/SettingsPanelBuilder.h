// Builds the settings panel the way a scene file would: a canvas of its own with a dimmed
// backdrop and a card holding the title (Chinese or English by the system language), the
// close button and five rows in a column: music and sound with their switches, contact
// us, privacy policy and terms of use. The panel starts hidden (its canvas group at alpha
// 0, letting touches through); the menu shows it and calls InitSetting. Also the title
// banner of a catalogue group (UITitlePanel) with its Chinese and English art, and the two
// panels of feedback in the same card style: the contact panel (ContactPanelUI, a text box
// with its counter and the submit button) and the rating panel (EncourageUI, a banner, the
// star slider, submit and "maybe later").
#pragma once

#include "platform/core/Vector2.h"

class CanvasGroup;
class EncourageUI;
class GameObject;
class SettingPanelUI;
class Transform;
class UITitlePanel;

class SettingsPanelBuilder {
  public:
    struct Built {
        SettingPanelUI* panel = nullptr;
        // The panel's canvas group, for the menu's SettingPanelState.
        CanvasGroup* group = nullptr;
    };

    static constexpr int kSortingOrder = 9;
    // One row every 150 units once InitSetting has set the column's spacing: each row's
    // rect is the spacing taller than its pill.
    static constexpr float kRowStep = 150.0f;

    static Built Build(int sortingOrder = kSortingOrder);
    // The contact panel filling `parent` (a canvas the menu's popups share), inactive: the
    // menu's ContactPanelState shows it. Its texts come from the interface texts
    // (LocalizationRoot), which the scene loads first.
    static GameObject* BuildContactPanel(Transform* parent);
    // The rating panel on a canvas of its own, hidden (alpha 0, letting touches through).
    static EncourageUI* BuildEncouragePanel(int sortingOrder);
    // A title banner of `size` at `position` (from the parent's centre), showing its art
    // once InitTitle runs.
    static UITitlePanel* BuildTitlePanel(Transform* parent, Vector2 position, Vector2 size = {1080, 300});
};
