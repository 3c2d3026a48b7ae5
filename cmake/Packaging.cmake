# Installs the app and the server as two components and packs each as a Debian package:
# glint_<version>_amd64.deb and glint-backend_<version>_amd64.deb (`scripts/package`).
include(GNUInstallDirs)

set(GLINT_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(GLINT_APP_ID io.glint.Glint)

install(TARGETS glint RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT app)
# The app looks for its content beside the program, in ../share/glint/content.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content DESTINATION ${CMAKE_INSTALL_DATADIR}/glint
        COMPONENT app)
install(FILES ${GLINT_PACKAGING_DIR}/app/${GLINT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
install(FILES ${GLINT_PACKAGING_DIR}/app/glint.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME ${GLINT_APP_ID}.png COMPONENT app)
configure_file(${GLINT_PACKAGING_DIR}/app/${GLINT_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${GLINT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${GLINT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT app)

install(TARGETS glint-backend RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT backend)
install(FILES ${GLINT_PACKAGING_DIR}/backend/glint-backend.service
        DESTINATION lib/systemd/system COMPONENT backend)
install(FILES ${GLINT_PACKAGING_DIR}/backend/glint-backend.sysusers
        DESTINATION lib/sysusers.d RENAME glint-backend.conf COMPONENT backend)
install(FILES ${GLINT_PACKAGING_DIR}/backend/backend.conf DESTINATION /etc/glint
        COMPONENT backend)

# Man pages from each program's own --help, so they never fall behind its options.
option(GLINT_MAN_PAGES "Write the programs' man pages (needs help2man)" ON)
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(GLINT_MAN_PAGES AND HELP2MAN AND GZIP)
  function(glint_man_page target section summary)
    set(page ${CMAKE_BINARY_DIR}/packaging/${target}.${section})
    add_custom_command(
      OUTPUT ${page}.gz
      COMMAND ${HELP2MAN} --no-info --section=${section} --name=${summary}
              --include=${ARGN} --output=${page} $<TARGET_FILE:${target}>
      COMMAND ${GZIP} -9nf ${page}
      DEPENDS ${target} ${ARGN}
      COMMENT "Writing the ${target}(${section}) man page")
    add_custom_target(${target}-man ALL DEPENDS ${page}.gz)
  endfunction()
  glint_man_page(glint 1 "count encounters and see the odds of a hunt"
                 ${GLINT_PACKAGING_DIR}/app/glint.h2m)
  glint_man_page(glint-backend 8 "the Glint backend service over HTTP"
                 ${GLINT_PACKAGING_DIR}/backend/glint-backend.h2m)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/glint.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT app)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/glint-backend.8.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man8 COMPONENT backend)
else()
  message(STATUS "help2man or gzip missing: the packages carry no man pages")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glint)
set(CPACK_PACKAGE_VENDOR "Glint")
set(CPACK_PACKAGE_CONTACT "Glint team <team@glint.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL app backend)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Library dependencies come from the programs themselves; what they open by path is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_APP_PACKAGE_NAME glint)
set(CPACK_DEBIAN_APP_PACKAGE_SECTION games)
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS "fonts-droid-fallback, fonts-symbola")
set(CPACK_COMPONENT_APP_DESCRIPTION "encounter counter for hunts of rare-coloured creatures
Count encounters, see the odds, time the hunt and keep finished hunts as named records,
stored on the device and backed up to a backend service.")

set(CPACK_DEBIAN_BACKEND_PACKAGE_NAME glint-backend)
set(CPACK_DEBIAN_BACKEND_PACKAGE_SECTION net)
set(CPACK_DEBIAN_BACKEND_PACKAGE_DEPENDS "adduser")
set(CPACK_DEBIAN_BACKEND_PACKAGE_RECOMMENDS "systemd")
set(CPACK_DEBIAN_BACKEND_PACKAGE_CONTROL_EXTRA
    ${GLINT_PACKAGING_DIR}/backend/postinst ${GLINT_PACKAGING_DIR}/backend/prerm
    ${GLINT_PACKAGING_DIR}/backend/postrm ${GLINT_PACKAGING_DIR}/backend/conffiles)
set(CPACK_COMPONENT_BACKEND_DESCRIPTION "backend service of the Glint encounter counter
Accounts, player data, statistics, leaderboards, friends and economy over HTTP and JSON,
on SQLite or PostgreSQL, run as a systemd service.")

include(CPack)
