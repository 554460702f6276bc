# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnadel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Varnadel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "designs the start-up menu of a CD")
set(CPACK_PACKAGE_DESCRIPTION
    "Varnadel designs the screens that a player program on a CD shows when the
disc is inserted: ten menu buttons, a section of ten programmes behind each,
and the colours of the screens. The design is saved as plain text files.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_STRIP_FILES ON)
# The Qt libraries come from the linked ones; libisofs (for the disc image)
# and the platform plugins are loaded at run time, and the icons go into the
# theme that hicolor-icon-theme sets up.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, hicolor-icon-theme, libisofs6")
include(CPack)
