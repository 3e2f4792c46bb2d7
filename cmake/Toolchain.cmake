# Language level, warnings, sanitizers and the tools that make a rebuild quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Programs find their data at ../data, relative to themselves.
set(VEMORA_DATA_DIR ${CMAKE_BINARY_DIR}/data)

# Option structs are filled with designated initialisers that name only what differs from the defaults.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
  # The standard library's own stable_sort trips the first; the second objects to harmless captures.
  add_compile_options(-Wno-deprecated-declarations -Wno-unused-lambda-capture)
  # By default the header is also named by its full path, which keeps ccache from sharing between checkouts.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

if(VEMORA_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Checkouts share the cache. ccache hands the compiler the checkout's paths relative to the build folder, so that an
  # object holds no path of the checkout that built it first. The sloppiness lets ccache keep objects that were built
  # with a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  file(RELATIVE_PATH to_checkout ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/)
endif()

# A failure, the log and a sanitizer's report name the sources from the checkout's root (tests/base/amount_test.cpp),
# whether the compiler was given them relative to the build folder or in full; so do the debugger and the symbolizer.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
if(to_checkout MATCHES "^(\\.\\./)+$")
  add_compile_options(-ffile-prefix-map=${to_checkout}=)
  if(VEMORA_SANITIZE)
    # UBSan names a file as the compiler was given it.
    string(REGEX MATCHALL "\\.\\." steps ${to_checkout})
    list(LENGTH steps steps)
    add_compile_options(-fsanitize-undefined-strip-path-components=${steps})
  endif()
endif()
add_compile_options(-fdebug-prefix-map=${CMAKE_BINARY_DIR}=.)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
