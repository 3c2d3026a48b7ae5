# The libraries scripts/web-deps built for wasm under build/web-deps (the find root), and the
# header-only ones copied there from the machine's own packages: the browser build finds no
# library of the host.
set(GLINT_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps)
list(APPEND CMAKE_FIND_ROOT_PATH ${GLINT_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${GLINT_WEB_DEPS})
set(ENV{PKG_CONFIG_LIBDIR} ${GLINT_WEB_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Without -pthread this is the C library's single-threaded stubs, which harfbuzz's package names.
find_package(Threads REQUIRED)
# SDL2_image decodes PNG and JPEG with its built-in stb code, yet its package file still asks
# for the two libraries: empty targets answer for them.
add_library(JPEG::JPEG INTERFACE IMPORTED)
add_library(PNG::PNG INTERFACE IMPORTED)
# Only the built ones: the toolchain's sysroot holds a stand-in SDL2 package that would fetch its
# SDL port from the network.
foreach(package SDL2 SDL2_ttf SDL2_image SDL2_mixer pugixml)
  set(${package}_DIR ${GLINT_WEB_DEPS}/lib/cmake/${package} CACHE PATH "" FORCE)
  find_package(${package} CONFIG REQUIRED)
endforeach()
# The static libraries' targets carry a suffix; the app links them by their usual names.
foreach(library SDL2 SDL2_ttf SDL2_image SDL2_mixer)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} INTERFACE IMPORTED)
    target_link_libraries(${library}::${library} INTERFACE ${library}::${library}-static)
  endif()
endforeach()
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

# The app catches exceptions (parsers, the store); the toolchain's default turns every throw into
# an abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Headers that give the toolchain's older libc++ the standard names the app uses.
include_directories(BEFORE ${CMAKE_SOURCE_DIR}/web/compat)
