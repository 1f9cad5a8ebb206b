# The resource root (build/res) is assembled from game/r, the fonts and the generated content:
# pictures drawn from content/art, sounds synthesised from content/sound, data from content/data.
# The overworld maps read their stops from the level packs, so those are sources too.
# The content tools redraw only what changed; this command reruns them when any source changes.
set(HOGS_RESOURCE_DIR ${PROJECT_BINARY_DIR}/res)
set(HOGS_FONT_DIR /usr/share/fonts/truetype)
set(HOGS_CONTENT_WORK ${PROJECT_BINARY_DIR}/content)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(GLOB_RECURSE HOGS_CONTENT_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/content/*
  ${PROJECT_SOURCE_DIR}/game/r/worlds/*/levels.json
  ${PROJECT_SOURCE_DIR}/tools/art/*.py
  ${PROJECT_SOURCE_DIR}/tools/sound/*.py)
add_custom_command(
  OUTPUT ${HOGS_CONTENT_WORK}/content.stamp
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/art/build_content.py
    --source ${PROJECT_SOURCE_DIR} --out ${HOGS_RESOURCE_DIR} --work ${HOGS_CONTENT_WORK}
    --stamp ${HOGS_CONTENT_WORK}/content.stamp
  DEPENDS ${HOGS_CONTENT_SOURCES}
  COMMENT "Drawing pictures and synthesising sounds"
  VERBATIM)

add_custom_target(resources ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HOGS_RESOURCE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/game/r ${HOGS_RESOURCE_DIR}/r
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
    ${HOGS_FONT_DIR}/roboto/unhinted/RobotoCondensed-Regular.ttf
    ${HOGS_FONT_DIR}/roboto/unhinted/RobotoCondensed-Bold.ttf
    ${HOGS_FONT_DIR}/comfortaa/Comfortaa-Bold.ttf
    ${HOGS_RESOURCE_DIR}/fonts/
  DEPENDS ${HOGS_CONTENT_WORK}/content.stamp
  COMMENT "Assembling the resource root")
