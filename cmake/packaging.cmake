# What `make install` puts in place (the program, its manual page, the README and the bash
# completion) and the Debian package that CPack makes of the same files (`make deb`).
include(GNUInstallDirs)

install(TARGETS korva RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/korva.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES completion/korva.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME korva)

set(KORVA_PACKAGE_MAINTAINER "KORVA developers <korva@localhost>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "1991 US Form 1040 preparer for the text terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "KORVA prepares the 1991 United States individual income tax return, Form 1040 with\n\
Schedule A and Schedule B, in a full-screen text terminal. The return is typed on\n\
screens laid out like the paper forms; KORVA checks every entry, computes the whole\n\
return, shows a summary and prints a transfer copy of Form 1040, the schedules the\n\
return needs and a diagnostics report, to a file, a printer, a command or a PDF.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KORVA_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The shared libraries the program links (ncursesw, libharu, the C++ runtime) come from
# dpkg-shlibdeps; the PDF font is read at run time, so its package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
