// A headless engine with the picture root, importer and colouring controller of the
// colouring screen, and helpers to import a small document.
#pragma once

#include "coloring/GamingUI.h"
#include "picture/ColoringPiece.h"
#include "picture/SvgImport.h"
#include "picture/SvgPivot.h"
#include "platform/files/FileUtil.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/PictureRootBuilder.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

class PictureFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PlayerPrefs::Open(dir.str() + "/prefs.db");
        built = PictureRootBuilder::Build();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        PlayerPrefs::Close();
    }

    // A 500 x 500 document with the given layer groups (already written as XML).
    static std::string Doc(const std::string& groups) {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500' viewBox='0 0 500 500'>" +
               groups + "</svg>";
    }

    std::vector<Color> Import(const std::string& svg) {
        pieces.clear();
        return built.svgImport->StartSvg(svg, pieces);
    }

    int ChildCount(const Ref<GameObject>& container) const { return container->transform()->childCount(); }

    TempDir dir;
    PictureRootBuilder::Built built;
    std::vector<Ref<ColoringPiece>> pieces;
};
