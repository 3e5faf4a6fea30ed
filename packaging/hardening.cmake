# Debian's hardening flags in Release builds, as dpkg-buildflags gives them with every
# hardening feature on: fortified functions, the stack protector, read-only relocations and
# immediate binding. Its optimisation and debug flags are left to the build type.
option(GLYPHQUEST_HARDENING "Debian's hardening flags (dpkg-buildflags) in Release builds" ON)

if(GLYPHQUEST_HARDENING AND CMAKE_BUILD_TYPE STREQUAL "Release"
   AND NOT GLYPHQUEST_SANITIZE AND NOT GLYPHQUEST_FUZZ)
  find_program(GQ_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT GQ_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "Release builds take their hardening flags from dpkg-buildflags "
      "(package dpkg-dev); install it or configure with -DGLYPHQUEST_HARDENING=OFF")
  endif()
  foreach(gq_kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${GQ_DPKG_BUILDFLAGS} --get ${gq_kind}
      OUTPUT_VARIABLE gq_flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(gq_flags UNIX_COMMAND "${gq_flags}")
    set(GQ_HARDENING_${gq_kind})
    foreach(gq_flag IN LISTS gq_flags)
      # -g, -O2 and the file prefix map belong to the build type and the build folder.
      if(gq_flag MATCHES "^-(g|O[0-9s]?|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
        continue()
      endif()
      list(APPEND GQ_HARDENING_${gq_kind} ${gq_flag})
    endforeach()
  endforeach()
  add_compile_options(${GQ_HARDENING_CPPFLAGS} ${GQ_HARDENING_CXXFLAGS})
  add_link_options(${GQ_HARDENING_LDFLAGS})
  message(STATUS "Hardening flags: ${GQ_HARDENING_CPPFLAGS} ${GQ_HARDENING_CXXFLAGS} "
    "${GQ_HARDENING_LDFLAGS}")
endif()
