# The Python of the tests (and of the Python module) is Debian's own python3:
# the one for which Debian installs numpy, SciPy, scikit-rf and pytest. Another
# python3 may come first on PATH without any of them, so CMake is pointed at
# Debian's interpreter instead of searching PATH; -DPython3_EXECUTABLE=...
# chooses another.
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "Debian's python3")
endif()
# Where the module is built (python/), the development files of the same
# interpreter as well.
if(PINET_PYTHON_DEVELOPMENT)
  find_package(Python3 COMPONENTS Interpreter Development.Module)
else()
  find_package(Python3 COMPONENTS Interpreter)
endif()
