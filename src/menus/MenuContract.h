// The by-name contract between the menu and the panels that join the main scene from other
// parts of the game: the completion panel (which doubles as the continue dialog) and the
// title banner's art switch. Each registers these static methods in MethodRegistry when it
// is built; the menu looks them up at every call and, while one is missing, logs a warning
// and goes on without it.
#pragma once

#include "coloring/ColoringContract.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"

#include <functional>
#include <string>

class Transform;

namespace MenuContract {

// The completion panel opened as a continue dialog: the catalogue's ("home") or My works'
// ("mypic"). Same method as the colouring screen's, with the panel's other two modes.
inline const std::string& kEndAndCountineCanvas = ColoringContract::kEndAndCountineCanvas;
inline const std::string& kInitBaseInfo = ColoringContract::kInitBaseInfo;
using InitBaseInfoFn = ColoringContract::InitBaseInfoFn;
inline constexpr int kPanelTypeMyPic = 1;
inline constexpr int kPanelTypeHome = 2;

using CommandFn = void();

// The title banner: the first title panel under the given container shows the banner art
// of the interface language.
inline const std::string kUITitlePanel = "UITitlePanel";
inline const std::string kInitTitle = "InitTitle";
using InitTitleFn = void(Transform& viewsTrans);

// The registered method, or an empty function with a warning naming what is missing.
template <class Sig> std::function<Sig> Find(const std::string& className, const std::string& method) {
    std::function<Sig> fn = MethodRegistry::Find<Sig>(className, method);
    if (!fn) {
        Debug::LogWarning("menu: no " + className + "." + method + " in this build; skipped");
    }
    return fn;
}

} // namespace MenuContract
