# Install rules and the Debian package: the two programs, the desktop entry,
# the icon, the AppStream metainfo and the manual pages.
include(GNUInstallDirs)

set(TORVEL_APP_ID org.torvel.TorvelTranslator)

foreach(program TorvelTranslator torvel)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(FILES dist/${TORVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${TORVEL_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES dist/${TORVEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES dist/TorvelTranslator.1 dist/torvel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME torvel-translator)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Torvel Translator maintainers <maintainers@torvel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for plain-text translation files")
set(CPACK_PACKAGE_DESCRIPTION
    "Shows every entry of English.txt beside one language's text, marks missing and\nunchanged translations, and saves language files in one normalised form.\nIncludes the command-line companion torvel (stats, check, normalize).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
