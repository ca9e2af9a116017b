# `make package`: a Debian package of the installed tree, for /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varodex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brindlemark")
set(CPACK_PACKAGE_CONTACT "Brindlemark <varodex@brindlemark.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "algebra game for children: functions of two variables")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Varodex teaches children algebra through functions of two variables,
z = f(x, y). A player signs in by name, looks at a table of x, y and z
values for one of 21 functions and finds the missing z, or the formula
itself, among five offered answers.
.
It has a practice game for each function, 21 levels of the Algebra Game,
timed games, a two-player game on one keyboard, hints and a worked
solution after every problem. Player records are kept in the user's data
folder, or in a folder a classroom shares.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.brindlemark.example/varodex")
# The libraries the program and its sound module link come from dpkg-shlibdeps, which reads
# every binary of the package: Qt Multimedia's comes from the module (libqt6multimedia6
# carries its back-end plug-ins, and libqt6svg6 the SVG plug-ins). What is loaded only at run
# time is named here: the sound server's client library the sound effects play through, and
# the faces the windows are drawn in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpulse0, fonts-liberation2, fonts-comic-neue")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-wayland")

include(CPack)
