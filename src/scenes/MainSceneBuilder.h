// Builds the main scene "MainScene" the way a scene file would: the player data store
// (GameRoot, which loads the catalogue and then has the menu built), the colouring screen
// (ColoringScreenBuilder) and the menu screen over it: the home page with its collapsing
// title banner and the catalogue grid (two columns on a phone, three on a tablet-shaped
// screen), the My works page with its grid and empty-gallery placeholder, the bottom bar,
// the tutorial's menu step, the settings panel and the completion panel (from
// SettingsPanelBuilder and CompletionPanelBuilder), the four reward popups, a slot for the
// contact panel, and the loading overlay with its spinner.
//
// The menu canvas is laid out 1280 units wide (the catalogue's cells are 600 units on a
// phone, 376.67 on a tablet: two or three of them and their gaps fill that width); the
// popups, panels and loading overlay use the game's usual 1080-unit canvases.
#pragma once

#include "scenes/GameScenes.h"

class MainSceneBuilder {
  public:
    // Applies the program's interface language and resource server, wires the content
    // loaders and the menu's by-name methods, then builds the scene. Call inside a scene
    // builder (SceneManager::RegisterScene).
    static void Build(const GameScenes::Settings& settings);

    // The menu canvas, in its reference units.
    static constexpr float kMenuWidth = 1280.0f;
    static constexpr float kBottomBarHeight = 200.0f;
    // The title row and how far it collapses: a strip of the difference stays on top.
    static constexpr float kTitleRowHeight = 560.0f;
    static constexpr float kFreezeMoveHeight = 380.0f;
    static constexpr float kGridTopPadding = 12.0f;
    static constexpr float kGridBottomPadding = 60.0f;
    static constexpr float kGridRowSpacing = 34.0f;
    static constexpr float kMyHeaderHeight = 200.0f;
    // Canvases from the bottom: the colouring screen, the menu, the completion panel, the
    // settings panel and the popups (the palette popup opens over the colouring screen, the
    // picture popup over the completion panel); the loading overlay is above them all.
    static constexpr int kMenuSortingOrder = 1;
    static constexpr int kCompletionSortingOrder = 8;
    static constexpr int kSettingsSortingOrder = 9;
    // Over the completion screen, under the popups' canvas (where the feedback panel opens).
    static constexpr int kEncourageSortingOrder = 12;
    static constexpr int kPopupSortingOrder = 15;

    // Columns of the catalogue and My works grids for the screen now.
    static int GridColumns();
    // The gap around cells of that edge in a row of GridColumns() cells.
    static float GridGap(float cellEdge);
};
