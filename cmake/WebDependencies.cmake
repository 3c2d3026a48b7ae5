# The libraries scripts/web-deps built for wasm under build/web-deps (the find root), and the
# header-only ones copied there from the machine's own packages: the browser build finds no
# library of the host.
set(GLINT_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps)
list(APPEND CMAKE_FIND_ROOT_PATH ${GLINT_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${GLINT_WEB_DEPS})
set(ENV{PKG_CONFIG_LIBDIR} ${GLINT_WEB_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)

add_library(glint_web_headers INTERFACE)
target_include_directories(glint_web_headers SYSTEM INTERFACE ${GLINT_WEB_DEPS}/include)
add_library(nlohmann_json::nlohmann_json ALIAS glint_web_headers)

function(glint_web_static_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${GLINT_WEB_DEPS}/lib/${file}
                                             INTERFACE_LINK_LIBRARIES glint_web_headers)
endfunction()
glint_web_static_library(SQLite::SQLite3 libsqlite3.a)
glint_web_static_library(simdjson::simdjson libsimdjson.a)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET GLOBAL imgui)
