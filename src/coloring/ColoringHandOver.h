// Where the colouring screen hands over to the parts built above it: the completion panel
// on a finished picture, the progress capture of a record, and the palette reward popup.
// The scene's builder gives GamingUI the game's side (SceneLinks); tests give a recorder.
#pragma once

#include <string>

class ColoringHandOver {
  public:
    virtual ~ColoringHandOver() = default;

    // The completion panel on the finished picture (its share mode).
    virtual void OpenCompletion(const std::string& levelName, const std::string& svg, int id,
                                const std::string& picType) = 0;
    // Whether this scene can capture a record's progress image, and the capture itself.
    virtual bool CanSaveProgImage() const = 0;
    virtual void SaveProgImage(const std::string& levelName) = 0;
    // Shows the palette reward popup for a locked palette of the picture.
    virtual void OfferBoardReward(const std::string& currentPlayingId,
                                  const std::string& currentPaletteId) = 0;
};
