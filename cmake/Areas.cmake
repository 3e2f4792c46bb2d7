# The areas of src/screens. -DVEMORA_AREAS="lobby;payment" builds, installs and tests only those, and leaves out the
# tests that visit another area (tests/CMakeLists.txt). The setting stays in the cache: -DVEMORA_AREAS=all undoes it.

set(all_areas account lobby table shedding comparing dice slot minigames payment rewards social ranking)
set(VEMORA_AREAS all CACHE STRING "The areas of src/screens to build: all, none or a list")

set(areas_wanted ${VEMORA_AREAS})
if(areas_wanted MATCHES "shedding|comparing|dice")
  list(APPEND areas_wanted table)
endif()

# These screens and the floating games are entered only from the lobby's menus and launcher, where their tests begin.
if(areas_wanted MATCHES "minigames|payment|rewards|ranking|social")
  list(APPEND areas_wanted lobby)
endif()

set(areas_unknown ${areas_wanted})
list(REMOVE_ITEM areas_unknown all none ${all_areas})
if(areas_unknown)
  list(JOIN all_areas ", " valid)
  message(FATAL_ERROR "VEMORA_AREAS names no area: ${areas_unknown}. The areas are ${valid}; or all, or none.")
endif()

foreach(area ${all_areas})
  if("all" IN_LIST areas_wanted OR area IN_LIST areas_wanted)
    list(APPEND areas_built ${area})
  else()
    list(APPEND areas_left_out ${area})
  endif()
endforeach()
if(areas_built)
  list(JOIN areas_built ", " built)
  message(STATUS "Areas built: ${built}")
else()
  message(STATUS "Areas built: none")
endif()
