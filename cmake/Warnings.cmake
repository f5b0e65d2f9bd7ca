# Warnings and sanitizers, set in one place and applied to our own targets only.
add_library(fennick_warnings INTERFACE)
target_compile_options(fennick_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# The address sanitizer on everything; the undefined-behaviour checks only on the engine and
# game (src/ adds them), and without vptr, which roughly doubles their compile time.
if(FENNICK_SANITIZE)
  add_compile_options(-fsanitize=address -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  set(FENNICK_UNDEFINED_SANITIZER -fsanitize=undefined -fno-sanitize=vptr)
endif()
