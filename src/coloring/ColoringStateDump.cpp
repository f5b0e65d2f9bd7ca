/*
 * Takes a read-only snapshot of the colouring screen. Dump starts from the GamingUI instance,
 * turns its pieces into JSON one by one, then reads the palette from the page list rather than
 * from the tag colours, so the result has the same page split as the screen. The camera, the
 * picture root and the page list may each be absent; their parts are then empty or left out and
 * the rest is still written.
 */
#include "coloring/ColoringStateDump.h"

#include "coloring/CGameMain.h"
#include "coloring/ColorSelectPageView.h"
#include "coloring/GamingUI.h"
#include "picture/ColoringPiece.h"
#include "picture/SvgPivot.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {
using Json = nlohmann::ordered_json;

Json ColorJson(const Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

Json PieceJson(size_t index, const ColoringPiece& piece, const Camera* camera) {
    PieceColor state = piece.CurColor();
    const MeshRenderer* renderer = piece.GetComponent<MeshRenderer>();
    const auto& material = renderer ? renderer->sharedMaterial() : nullptr;
    Json screen = Json::array();
    if (camera) {
        Vector3 p = camera->WorldToScreenPoint(piece.transform()->position());
        // The camera's y grows upwards, so it is turned over: on a screen 1920 pixels high, y 1500
        // becomes 420.
        screen = Json::array({p.x, static_cast<float>(camera->pixelHeight()) - p.y});
    }
    return Json{{"index", index},
                {"defaultColor", ColorJson(piece.defaultColor.color)},
                {"color", ColorJson(state.color)},
                {"bling", state.withBling},
                {"material", material ? material->name() : ""},
                {"screen", screen}};
}
struct PalettePages {
    Json colors = Json::array();
    Json tags = Json::array();
    Json selected = Json::array({-1, -1});
};

// The colours of the buttons page by page, as the page list gives them to its pages, and
// the selected button as (page, button on it).
PalettePages PaletteJson(const GamingUI& ui) {
    PalettePages result;
    const ColorSelectPageView* pages = ui.colorSelectPageView.get();
    if (!pages) {
        return result;
    }
    for (int page = 0; page < pages->PageCount(); ++page) {
        const VEL::Lists::PageModel& model = pages->Data[page];
        Json colors = Json::array();
        for (const Color& c : model.selectPageColors) {
            colors.push_back(ColorJson(c));
        }
        // The selected slot counts through the whole tag, while the dump counts buttons on a page.
        // With first slot 14, slot 16 is button 2; on the tag's first page it would be button 16,
        // beyond a page of 14, so that page is not reported.
        int button = ui.toggleOnPos.y - model.firstSlot;
        if (model.pageIndex == ui.toggleOnPos.x && button >= 0 &&
            button < static_cast<int>(model.selectPageColors.size())) {
            result.selected = Json::array({page, button});
        }
        result.colors.push_back(std::move(colors));
        result.tags.push_back(model.pageIndex);
    }
    return result;
}
} // namespace

nlohmann::ordered_json ColoringStateDump::Dump() {
    const GamingUI* ui = GamingUI::Instance();
    if (!ui) {
        return Json::object();
    }
    const Camera* camera = Camera::main();
    Json pieces = Json::array();
    // A missing piece leaves a gap in the written indices instead of shifting the later ones, so
    // an index still gives the position in the piece array.
    for (size_t i = 0; i < ui->coloringPieceArr.size(); ++i) {
        if (const ColoringPiece* piece = ui->coloringPieceArr[i].get()) {
            pieces.push_back(PieceJson(i, *piece, camera));
        }
    }
    PalettePages palette = PaletteJson(*ui);
    Json cameraJson = Json::object();
    if (const CGameMain* main = CGameMain::Instance()) {
        Vector3 t = main->moveToTargetV3;
        cameraJson["target"] = Json::array({t.x, t.y, t.z});
    }
    // The scale is uniform as far as the dump is concerned: x stands for it.
    if (const SvgPivot* root = SvgPivot::Instance()) {
        cameraJson["rootScale"] = root->transform()->localScale().x;
    }
    return Json{{"levelName", ui->levelName}, {"playing", ui->playing},      {"pieces", pieces},
                {"palette", palette.colors},  {"paletteTags", palette.tags}, {"selected", palette.selected},
                {"camera", cameraJson}};
}
