// The catalogue's split of players into groups, as percentages. The catalogue fills it
// when it reads its document and reads it back when it draws the player's group.
#pragma once

#include <cstdint>
#include <string>

class PlayerInfo {
  public:
    static inline int32_t groupA_Percent = 0;
    static inline int32_t groupB_Percent = 0;
    static inline int32_t groupC_Percent = 0;
    static inline int32_t groupD_Percent = 0;
    // Kept for the catalogue document's field of the same name; the game never writes it.
    static inline std::string player_Group;
};
