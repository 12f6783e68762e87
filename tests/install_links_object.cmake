# Installs the build into a fresh prefix, links a shipped main-module object
# with what the installed pkg-config file names, and compares the program's
# output with the one built in the tree.
#   -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch dir> -DCXX=<compiler>
#   -DPROGRAM=<name> [-DEXTRA_FLAGS=<flags of the build>]
# The tests' environment decides nothing here: no staging directory for the
# install, no system root for pkg-config.
unset(ENV{DESTDIR})
unset(ENV{PKG_CONFIG_SYSROOT_DIR})
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
execute_process(COMMAND pkg-config --libs --static puzzles-support
                OUTPUT_VARIABLE libs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(libs UNIX_COMMAND "${libs}")
separate_arguments(extra UNIX_COMMAND "${EXTRA_FLAGS}")
set(linked ${WORK_DIR}/${PROGRAM})
execute_process(COMMAND ${CXX} ${extra} -o ${linked} ${prefix}/lib/puzzles/objects/${PROGRAM}.o ${libs}
                COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${linked} OUTPUT_VARIABLE got RESULT_VARIABLE got_status)
execute_process(COMMAND ${BUILD_DIR}/bin/${PROGRAM} OUTPUT_VARIABLE want RESULT_VARIABLE want_status)
if(NOT got STREQUAL want OR NOT got_status EQUAL want_status)
  message(FATAL_ERROR "the installed ${PROGRAM} printed \"${got}\" (status ${got_status}), "
                      "the built one \"${want}\" (status ${want_status})")
endif()
