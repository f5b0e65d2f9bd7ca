// Every key of the stored settings, in one place, so that writers and readers in different
// folders cannot drift apart. Keys are used exactly as the game has always stored them.
#pragma once

#include <string>
#include <string_view>

namespace StoredKeys {

// Player data store.
inline constexpr const char* FirstEnterAppTimer = "FirstEnterAppTimer";
inline constexpr const char* PlayerData = "playerData";
inline constexpr const char* FirstEnterPic = "FirstEnterPic";

// The picture being coloured and its unlocks.
inline constexpr const char* CurrentPlayingId = "CurrentPlayingId";
inline constexpr const char* CurrentPicId = "currentPicID";
inline constexpr const char* PicStatePrefix = "PicState_";
inline constexpr const char* PicBoardPrefix = "PicBoard_";
inline constexpr const char* ColorArrSuffix = "_ColorArr";
inline constexpr const char* WithBlingArrSuffix = "_WithBlingArr";
inline constexpr const char* DateTimeSuffix = "_DateTime";
inline constexpr const char* UnfinishedRecordPrefix = "UnfinishedRecord_";

// Catalogue and remote settings.
inline constexpr const char* TodayHasUpdated = "todayHasUpdated";
inline constexpr const char* RandTotal = "RandTotal";
inline constexpr const char* RequestNetState = "RequestNetState";
inline constexpr const char* PlayerABState = "PlayerABState";

// Start-up and consent.
inline constexpr const char* HasTrackFirstOpen = "HasTrackFirstOpen";
inline constexpr const char* CurrentPlayer = "CurrentPlayer";
inline constexpr const char* UserPermission = "userpermission";
inline constexpr const char* RequestIDFAState = "RequestIDFAState";

// Tutorials.
inline constexpr const char* GuideSystemState = "GuideSystemState";
inline constexpr const char* Step1Scale = "step1Scale";
inline constexpr const char* Step2Move = "step2Move";
inline constexpr const char* Step3Click = "step3Click";
inline constexpr const char* Step4SetColor = "step4SetColor";
inline constexpr const char* Step5ClickTag = "step5ClickTag";
inline constexpr const char* GuideIndex = "GuideIndex";
inline constexpr const char* NewVersionGuide = "NewVersionGuide";
inline constexpr const char* GuideFisterEnter = "GuideFisterEnter";
inline constexpr const char* GuideSetColor = "GuideSetColor";
inline constexpr const char* GuideSetBG = "GuideSetBG";
inline constexpr const char* GuideClickPoint = "GuideClickPoint";
inline constexpr const char* FisterOpenEnd = "fisterOpenEnd";

// Popups, sound, rating.
inline constexpr const char* CloseRewardCount = "closeRewardCount";
inline constexpr const char* MusicSwitch = "MusicSwitch";
inline constexpr const char* SoundSwitch = "SoundSwitch";
inline constexpr const char* EnterEncouragePanel = "EnterEncouragePanel";

// "PicState_" + catalogue id: "unlocked" once a rewarded ad unlocked the picture.
inline std::string PicState(int id) {
    return PicStatePrefix + std::to_string(id);
}
// "UnfinishedRecord_" + template name: the template's newest record that is not in the
// saved-records list yet (it joins when finished), so that its progress is continued.
inline std::string UnfinishedRecord(std::string_view templateName) {
    return UnfinishedRecordPrefix + std::string(templateName);
}
// "PicBoard_" + the "CurrentPlayingId" value: the palette pages unlocked for that picture.
inline std::string PicBoard(std::string_view playingId) {
    return PicBoardPrefix + std::string(playingId);
}
// A record's progress arrays and the time of its last progress image.
inline std::string ColorArr(std::string_view record) {
    return std::string(record) + ColorArrSuffix;
}
inline std::string WithBlingArr(std::string_view record) {
    return std::string(record) + WithBlingArrSuffix;
}
inline std::string DateTime(std::string_view record) {
    return std::string(record) + DateTimeSuffix;
}
// The step tutorial's "step completed" marks are the step number as text ("2" to "5").
inline std::string GuideStepDone(int step) {
    return std::to_string(step);
}

} // namespace StoredKeys
