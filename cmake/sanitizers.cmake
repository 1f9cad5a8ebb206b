if(HOGS_SANITIZE)
  # Line tables are all a sanitizer's report needs: -g1 comes after the build type's -g and keeps
  # the instrumented build small.
  add_compile_options(-g1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
