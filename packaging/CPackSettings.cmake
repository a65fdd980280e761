# SPDX-License-Identifier: MIT
# Package settings for `cpack -G DEB` in the build folder (`make package` from the top).
set(CPACK_PACKAGE_NAME olvar-encounters)
set(CPACK_PACKAGE_VENDOR "OlvarWorks")
set(CPACK_PACKAGE_CONTACT "${OLVAR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Random encounters, weather and dice for the referee of a role-playing game")
set(CPACK_PACKAGE_DESCRIPTION
    "Olvar Encounters generates the timed random encounters of a stretch of travel\n\
or rest from chart files the referee writes, rolls on social, vegetation,\n\
water, terrain and seasonal weather charts, and offers a dice bar with\n\
open-ended percentile dice. Results are rich text that can be copied, saved\n\
and printed. Includes sample charts and the command-line tool\n\
olvar-encounters-cli.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as dh_strip strips: the debugging symbols by CPack, then the compiler's .comment and
# .note sections, which a program does not need, by the script below once the files are staged.
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_sections.cmake)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Dice, charts and encounters for a tabletop game: section games, the programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The Qt and C++ runtime libraries the executables link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
# The window needs a Qt platform plugin, which no library link names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
