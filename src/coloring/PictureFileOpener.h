// Opens one picture file in the colouring screen when its scene starts, the way the menu
// would enter a catalogue picture (the program's --picture FILE.svg [--record NAME]): the
// record name is the given one, or the file's name, "-" and the time stamp of now. A
// second run with the same record continues its progress. Finishing the picture adds the
// record to the player's saved records when the scene has the player data store (GameRoot).
#pragma once

#include "platform/core/Component.h"

#include <functional>
#include <string>

class PictureFileOpener : public Component {
  public:
    std::string path;
    std::string record;
    // Called when the file cannot be read, so the screen can say so instead of showing
    // what it shows for a kept picture.
    std::function<void()> onCannotOpen;

    void Start() override;
    void OnDestroy() override;

    // The template part of a record made from a file: the file's stem, with "-" (which
    // separates a record's time stamp) replaced by "_".
    static std::string TemplateNameOf(const std::string& filePath);
    // `requested` when it is a usable record name, else template "-" time stamp.
    static std::string RecordNameFor(const std::string& filePath, const std::string& requested);

  private:
    void SaveFinishedRecord();
    std::string opened_;
};
