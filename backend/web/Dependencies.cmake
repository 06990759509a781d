# The browser build's libraries: built for wasm by scripts/web_deps.sh into one prefix.
set(TERRELLA_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Where scripts/web_deps.sh installed the web libraries")
if(NOT EXISTS "${TERRELLA_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${TERRELLA_WEB_DEPS}: run scripts/web_deps.sh (make web does)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${TERRELLA_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${TERRELLA_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${TERRELLA_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# No threads: the page needs no cross-origin isolation, and the engine starts none.
add_library(Threads::Threads INTERFACE IMPORTED)
find_package(SQLite3 REQUIRED)
set(ICU_ROOT "${TERRELLA_WEB_DEPS}")
find_package(ICU REQUIRED COMPONENTS uc i18n data)
# A static ICU's common library needs its data stub; the data itself is the archive the program packs.
set_property(TARGET ICU::uc APPEND PROPERTY INTERFACE_LINK_LIBRARIES ICU::data)
find_package(pugixml REQUIRED)
# Header-only: Debian's copies, placed in the prefix so no host header path enters the build.
foreach(target glm::glm nlohmann_json::nlohmann_json)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} INTERFACE "${TERRELLA_WEB_DEPS}/include")
endforeach()
# Where libc++ 13 lacks a C++20 piece, a small stand-in (coroutines, floating-point charconv) and
# the GLES 3 header in place of the desktop's GL loader.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/backend/web/shims")
# The program catches exceptions (malformed files, JSON); emscripten's default would abort at a throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The routines' awaiters hand over to the next coroutine by a tail call (Chromium 112, Firefox 121,
# Safari 18.2 and later).
add_compile_options(-mtail-call)
# clang 14 finds the coroutine types through the shim's experimental names, and says so at each use.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)
