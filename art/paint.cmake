# Runs PAINTER into OUTPUT. When the environment variable VEMORA_ART_CACHE names a folder, a painting made there by
# the same painter from the same data is copied instead.

function(paint folder)
  execute_process(COMMAND ${PAINTER} --out ${folder} --pay-tables "${PAY_TABLES}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if("$ENV{VEMORA_ART_CACHE}" STREQUAL "")
  paint(${OUTPUT})
  return()
endif()

foreach(input ${PAINTER} ${PAY_TABLES})
  file(SHA256 ${input} hash)
  string(SHA256 key "${key}${hash}")
endforeach()

set(painting $ENV{VEMORA_ART_CACHE}/${key})
file(LOCK ${painting}.lock)
if(NOT EXISTS ${painting})
  paint(${painting}.partial)
  file(RENAME ${painting}.partial ${painting})
endif()
file(COPY ${painting}/ DESTINATION ${OUTPUT})
