# Puts each stylesheet and script that index.html names inside it, so that
# the page is one file that needs nothing beside it.
#   cmake -DPARTS=<folder of index.html and its files> -DPAGE=<output> -P inline_page.cmake
file(READ ${PARTS}/index.html page)
string(REGEX MATCHALL "(src|href)=\"" references "${page}")
list(LENGTH references named)

string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[^\"]+\">" links "${page}")
foreach(tag IN LISTS links)
  string(REGEX REPLACE ".*href=\"([^\"]+)\".*" "\\1" name "${tag}")
  file(READ ${PARTS}/${name} css)
  string(FIND "${css}" "</style" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${name} holds </style, which would end its <style> early")
  endif()
  string(REPLACE "${tag}" "<style>\n${css}\n</style>" page "${page}")
endforeach()

string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>" scripts "${page}")
foreach(tag IN LISTS scripts)
  string(REGEX REPLACE ".*src=\"([^\"]+)\".*" "\\1" name "${tag}")
  file(READ ${PARTS}/${name} js)
  # "</script" would end the element early; "<\/script" means the same in
  # a script's strings, patterns and comments.
  string(REPLACE "</script" "<\\/script" js "${js}")
  string(REPLACE "${tag}" "<script data-source=\"${name}\">\n${js}\n</script>" page "${page}")
endforeach()

list(LENGTH links link_count)
list(LENGTH scripts script_count)
math(EXPR inlined "${link_count} + ${script_count}")
if(NOT inlined EQUAL named)
  message(FATAL_ERROR "index.html names ${named} files but only ${inlined} are stylesheets or scripts")
endif()
file(WRITE ${PAGE} "${page}")
