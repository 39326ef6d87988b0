# What cpack packs beyond install.cmake's rules: the changelog, and the
# Debian package of a native build, made by CPack's DEB generator:
#
#   cpack --config <build>/CPackConfig.cmake -G DEB    ->  pinet_<version>_<arch>.deb
#
# One package holds everything installed but the Python module (which the
# wheel brings): the programs, the docs, the library, its headers and its
# CMake package, under /usr. Its dependencies are what dpkg-shlibdeps finds
# the programs linked against. Included by install.cmake before CPack.

# The changelog goes with the docs, in the Windows zip too.
install(FILES CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT programs)
if(WIN32)
  return()
endif()

set(CPACK_PACKAGE_CONTACT "The pinet developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Output matching network of an RF power amplifier: a Pi section and an L section")
# The summary above is the synopsis line; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Calculates C1, L1, C2 and L2 of a Pi section followed by an L section that
match the amplifier's load resistance Rin to the load Rload, with the
losses, the voltages and currents of the parts, the harmonic suppression
and the bandwidths. The interactive programs pinet (UTF-8), pinet866 and
pinet1251 (code pages 866 and 1251), the command-line designer
pinet-design, and the static calculation library with its C++20 headers
and CMake package (find_package(pinet)).")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

# Every component installed so far but the Python module's, in one package.
get_cmake_property(pinet_deb_components COMPONENTS)
list(REMOVE_ITEM pinet_deb_components python)
set(CPACK_COMPONENTS_ALL ${pinet_deb_components})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
