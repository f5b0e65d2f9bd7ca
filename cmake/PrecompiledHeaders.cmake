# The sanitizer build compiles every unit slowly; there the standard library, JSON and test
# framework headers that nearly every unit includes are compiled once per library instead.
# Only there: the other builds compile each unit with exactly the includes it names, so a
# missing include still fails them.
set(FENNICK_COMMON_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <string> <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp>)

function(fennick_precompile_headers target)
  if(FENNICK_SANITIZE)
    target_precompile_headers(${target} PRIVATE ${FENNICK_COMMON_HEADERS} ${ARGN})
  endif()
endfunction()
