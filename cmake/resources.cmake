# The resource root (build/res) is assembled from game/r, the fonts and the generated content.
set(HOGS_RESOURCE_DIR ${PROJECT_BINARY_DIR}/res)
set(HOGS_FONT_DIR /usr/share/fonts/truetype)
add_custom_target(resources ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HOGS_RESOURCE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/game/r ${HOGS_RESOURCE_DIR}/r
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
    ${HOGS_FONT_DIR}/roboto/unhinted/RobotoCondensed-Regular.ttf
    ${HOGS_FONT_DIR}/roboto/unhinted/RobotoCondensed-Bold.ttf
    ${HOGS_FONT_DIR}/comfortaa/Comfortaa-Bold.ttf
    ${HOGS_RESOURCE_DIR}/fonts/
  COMMENT "Assembling the resource root")
