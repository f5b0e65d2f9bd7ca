// Where the stand-in SDK puts saved and shared pictures: copies in <data folder>/Pictures/
// (the photo album) and <data folder>/Shared/ (what a share sheet would hand on). A copy
// keeps the source's extension; a name from the game that could leave its folder is
// replaced by the source's own file name.
#pragma once

#include <string>

class DesktopMediaStore {
  public:
    static constexpr const char* kPicturesFolder = "Pictures";
    static constexpr const char* kSharedFolder = "Shared";

    // Copies source into the folder (below the data folder) as fileName, or as the
    // source's own name when fileName is empty. False, after a warning, when the source
    // is missing or the copy fails.
    static bool Copy(const std::string& source, const std::string& folder, const std::string& fileName);

    // The file name a copy gets: fileName (with the source's extension added when it has
    // none), or the source's name when fileName is empty or unsafe.
    static std::string TargetName(const std::string& source, const std::string& fileName);
};
