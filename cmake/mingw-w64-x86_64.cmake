# Cross build of the Windows programs with MinGW-w64 (Debian package
# g++-mingw-w64-x86-64), run by Wine in tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine's 64-bit loader runs the built programs. Debian's wine64 package puts it
# in Wine's library folder, off the PATH, so ask the package where it is.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(wine_hints "")
  find_program(PINET_DPKG dpkg)
  mark_as_advanced(PINET_DPKG)
  if(PINET_DPKG)
    execute_process(COMMAND ${PINET_DPKG} -L wine64
                    OUTPUT_VARIABLE wine_files ERROR_QUIET RESULT_VARIABLE dpkg_failed)
    if(NOT dpkg_failed)
      string(REPLACE "\n" ";" wine_files "${wine_files}")
      list(FILTER wine_files INCLUDE REGEX "/wine64$")
      foreach(file IN LISTS wine_files)
        get_filename_component(dir "${file}" DIRECTORY)
        list(APPEND wine_hints "${dir}")
      endforeach()
    endif()
  endif()
  find_program(PINET_WINE NAMES wine64 wine HINTS ${wine_hints})
  if(PINET_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${PINET_WINE}")
  endif()
endif()
