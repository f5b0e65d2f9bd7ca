# Warnings and sanitizers, set in one place and applied to our own targets only.
add_library(fennick_warnings INTERFACE)
target_compile_options(fennick_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

if(FENNICK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
