# The browser's program in build/web/: terrella.html, .js, .wasm and .data (the assets, the
# fonts of the font table and ICU's data, packed into the page's memory file system).
add_executable(terrella WebMain.cpp)
target_link_libraries(terrella PRIVATE scenes backend_sdl)
set_target_properties(terrella PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The files engine/text/FontTable.cpp names, from Debian's font packages.
set(TERRELLA_WEB_FONTS
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc /usr/share/fonts/truetype/nanum/NanumGothic.ttf
  /usr/share/fonts/opentype/font-awesome/FontAwesome.otf /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)
file(GLOB TERRELLA_ICU_DATA "${TERRELLA_WEB_DEPS}/share/icu/trimmed/icudt*l.dat")
list(GET TERRELLA_ICU_DATA 0 TERRELLA_ICU_DATA)
get_filename_component(icu_name "${TERRELLA_ICU_DATA}" NAME)
set(packed "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
           "SHELL:--preload-file ${TERRELLA_ICU_DATA}@/icu/${icu_name}")
foreach(font IN LISTS TERRELLA_WEB_FONTS)
  get_filename_component(name "${font}" NAME)
  list(APPEND packed "SHELL:--preload-file ${font}@/fonts/${name}")
endforeach()

target_link_options(terrella PRIVATE ${packed} --shell-file ${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sMINIFY_HTML=0
  # NOTE: SDL2_mixer's audio start needs these runtime helpers, which the linker would leave out
  # (read from a file: a "$" on the command line is the shell's).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/backend/web/runtime_helpers.json
  # NOTE: the runtime's socket calls (some library's send and receive) need these two from the C
  # library, which this emscripten does not keep by itself.
  -sEXPORTED_FUNCTIONS=@${CMAKE_SOURCE_DIR}/backend/web/exported_functions.json)
set_property(TARGET terrella APPEND PROPERTY LINK_DEPENDS ${TERRELLA_ICU_DATA} ${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html)
