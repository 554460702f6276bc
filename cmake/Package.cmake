# The Debian package: `cpack -G DEB` in the build folder.
# Who stands behind the package, like the About window's maker a build setting.
set(VARNADEL_PACKAGE_MAINTAINER "${VARNADEL_MAKER_NAME} <${VARNADEL_MAKER_MAIL}>"
    CACHE STRING "Package maintainer: a name and a mail address in angle brackets")
set(VARNADEL_HOME_PAGE "https://${VARNADEL_MAKER_WEB}" CACHE STRING "Home page, for software centres")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnadel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_CONTACT "${VARNADEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VARNADEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "designs the start-up menu of a CD")
set(CPACK_PACKAGE_DESCRIPTION
    "Varnadel designs the screens that a player program on a CD shows when the
disc is inserted: ten menu buttons, a section of ten programmes behind each,
and the colours of the screens. The design is saved as plain text files.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VARNADEL_HOME_PAGE}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The Qt libraries come from the linked ones; libisofs (for the disc image)
# and the platform plugins are loaded at run time, and the icons go into the
# theme that hicolor-icon-theme sets up.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, hicolor-icon-theme, libisofs6")
# SVG icon themes need Qt's SVG plugin, the button pictures an icon theme, and
# Qt's own texts (Yes, No, the dialogs) its translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libqt6svg6, qt6-translations-l10n, adwaita-icon-theme | breeze-icon-theme | oxygen-icon-theme")
include(CPack)
