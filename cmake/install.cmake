# Installation: the calculation library with its headers and a CMake package
# (find_package(pinet) gives pinet::pinet), the programs and the
# documentation (the README and docs/). cpack packs the programs and the
# documentation; on Windows into pinet-<version>-windows-<processor>.zip.
# packaging.cmake adds the changelog and the Debian package (cpack -G DEB).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set_target_properties(pinet_core PROPERTIES EXPORT_NAME pinet)
add_library(pinet::pinet ALIAS pinet_core)
# The public headers use C++20 (std::span), so users compile with it too.
target_compile_features(pinet_core PUBLIC cxx_std_20)
# A sanitized static library calls into the sanitizer runtimes, so whatever
# links it must link them as well; the installed target carries that along.
if(PINET_SANITIZE)
  target_link_options(pinet_core INTERFACE -fsanitize=address,undefined)
endif()

set(pinet_programs pinet pinet866 pinet1251)
if(TARGET pinet-design)
  list(APPEND pinet_programs pinet-design)
endif()

# Component "programs": what a user of the programs needs (and the Windows zip
# holds); component "development": what a program built on the library needs.
install(TARGETS ${pinet_programs}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT programs)
# The documentation by task, beside the README as in the sources, so that the
# README's links work in the installed tree too; the Doxygen template is the
# build's, not the reader's.
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs COMPONENT programs
        PATTERN "Doxyfile.in" EXCLUDE PATTERN "pinet-design.1" EXCLUDE)
# pinet-design's manual page, made from the option table and kept in docs/ so
# that a cross build installs it too.
if(TARGET pinet-design)
  install(FILES docs/pinet-design.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programs)
endif()

install(TARGETS pinet_core EXPORT pinetTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(DIRECTORY include/pinet DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT development FILES_MATCHING PATTERN "*.h")
install(FILES ${PROJECT_BINARY_DIR}/include/pinet/version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pinet COMPONENT development)

set(pinet_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/pinet)
install(EXPORT pinetTargets NAMESPACE pinet:: DESTINATION ${pinet_package_dir}
        COMPONENT development)
configure_package_config_file(cmake/pinetConfig.cmake.in
  ${PROJECT_BINARY_DIR}/pinetConfig.cmake INSTALL_DESTINATION ${pinet_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/pinetConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/pinetConfig.cmake ${PROJECT_BINARY_DIR}/pinetConfigVersion.cmake
        DESTINATION ${pinet_package_dir} COMPONENT development)

set(CPACK_PACKAGE_NAME pinet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
if(WIN32)
  # Windows users get the programs and the documentation; the library built by
  # MinGW-w64 would serve only MinGW-w64 users.
  string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" pinet_processor)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME pinet-${PROJECT_VERSION}-windows-${pinet_processor})
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_COMPONENTS_ALL programs)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR TGZ)
endif()
include(cmake/packaging.cmake)
include(CPack)

if(PINET_BUILD_TESTS OR PINET_WINE_TESTS)
  add_subdirectory(tests/install)
endif()
