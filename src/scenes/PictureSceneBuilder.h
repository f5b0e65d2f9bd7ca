// Builds the scene of one picture file (fennick --picture FILE.svg): the colouring screen
// on that file with a small menu of its own in place of the catalogue (a "saved" card
// whose button opens the picture again) and the loading overlay; or, painted, the picture
// alone in its target colours, framed exactly (the look of thumbnails, for comparisons).
#pragma once

#include "scenes/GameScenes.h"

class PictureSceneBuilder {
  public:
    // Call inside a scene builder (SceneManager::RegisterScene).
    static void Build(const GameScenes::Settings& settings);

  private:
    static void BuildColoringScene(const GameScenes::Settings& settings);
    static void BuildPaintedView(const GameScenes::Settings& settings);
};
