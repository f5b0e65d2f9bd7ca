// The by-name contract between the colouring screen and the screens and helpers that join
// it later (completion screen, progress capture, palette reward popup, remote settings).
// Each of them registers these static methods in MethodRegistry when it is built; the
// colouring screen looks them up at every call and does nothing (or reads the default
// given here) while one is missing.
#pragma once

#include <string>

namespace ColoringContract {

// The completion screen: opens on the finished picture (panelType share = 0).
inline const std::string kEndAndCountineCanvas = "EndAndCountineCanvas";
inline const std::string kInitBaseInfo = "InitBaseInfo";
using InitBaseInfoFn = void(const std::string& levelName, const std::string& svg, int id,
                            const std::string& picType, int panelType);
inline constexpr int kPanelTypeShare = 0;

using CommandFn = void();

// The progress picture of a record (and the time it was saved).
inline const std::string kCaptureCamera = "CaptureCamera";
inline const std::string kSaveProgImage = "saveProgImage";
using SaveProgImageFn = void(const std::string& levelName);

// The palette reward popup.
inline const std::string kBoardRewardPopupUI = "BoardRewardPopupUI";
inline const std::string kInitBoardRewardPopupUI = "InitBoardRewardPopupUI";
using InitBoardRewardPopupFn = void(const std::string& currentPlayingId, const std::string& currentPaletteId);

} // namespace ColoringContract
