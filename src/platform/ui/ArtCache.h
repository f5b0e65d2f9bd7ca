// Interface art kept drawn on disk, so that it is drawn once and not at every start: PNG
// files named by a hash of the SVG text and the pixel size. Art is looked up in the built
// assets' cache (Resources/ArtCache, drawn at build time for the reference screen) and
// then in the write folder (the data folder's ArtCache unless set), where art drawn at
// other sizes is kept for the next start. A changed SVG has another hash: stale files are
// never used.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class Texture2D;

class ArtCache {
  public:
    // The drawn art, or null when no cache holds it (or its file does not read).
    static std::shared_ptr<Texture2D> Load(std::string_view svg, int width, int height);
    // Keeps the drawn art in the write folder; a failure only costs drawing it next time.
    static void Store(std::string_view svg, const Texture2D& texture);

    // Empty: the data folder's ArtCache.
    static void SetWriteFolder(std::string folder) { writeFolder_ = std::move(folder); }
    static std::string FileName(std::string_view svg, int width, int height);

  private:
    static std::string WriteFolder();
    static inline std::string writeFolder_;
};
