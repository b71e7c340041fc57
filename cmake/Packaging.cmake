# Debian packages with CPack (cpack -G DEB, see scripts/deb-trial.sh):
#   pellucarion-diri                  both programs, their data, man pages, completion, user units
#   pellucarion-diri-designer-plugin  the Qt Designer plugin of the shaded controls
# Depends come from dpkg-shlibdeps; the calendar's and the windows' font is added by hand, since
# Qt finds it through fontconfig rather than by linking.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellucarion-diri)
set(CPACK_PACKAGE_VENDOR "Brastelmark Group")
set(CPACK_PACKAGE_CONTACT "Brastelmark Group <pellucarion-diri@brastelmark.net>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL app designer)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.brastelmark.example/quillornex/pellucarion.html")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_APP_PACKAGE_NAME pellucarion-diri)
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_COMPONENT_APP_DESCRIPTION "calendar wallpapers from your pictures
Pellucarion Diri turns a folder of pictures into calendar wallpapers. It
fits a picture to the screen, darkens a corner of it, draws this month's
calendar there with today framed and makes the result the desktop
wallpaper. It changes the picture by a policy and redraws the calendar when
the date changes.

The tray program lives in the notification area; pellucarion-diri-cli does
the same from the command line, for scripts and systemd timers.")

set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME pellucarion-diri-designer-plugin)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_ENHANCES "designer-qt6")
set(CPACK_COMPONENT_DESIGNER_DESCRIPTION "Qt Designer plugin for Pellucarion Diri's shaded controls
The glossy buttons and check boxes (SButton) and the palette-cycling panel
(PathPainter) of Pellucarion Diri, as widgets in Qt Designer.")

# Description lines after the first are indented by CPack, empty ones become " .".
# Each package's copyright and changelog, as Debian's policy wants them.
foreach(component app designer)
  string(TOUPPER ${component} upper)
  set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  set(doc ${CMAKE_BINARY_DIR}/debian/${package})
  file(MAKE_DIRECTORY ${doc})
  add_custom_command(OUTPUT ${doc}/changelog.gz
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/data/debian/changelog > ${doc}/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog)
  add_custom_target(pd_debian_${component} ALL DEPENDS ${doc}/changelog.gz)
  install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright ${doc}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

include(CPack)
