# Runs every built program in BIN_DIR in puzzle order, each output under its
# name. Programs that read a data file run in WORK_DIR beside copies of the
# samples in SAMPLES_DIR; those that take arguments or input get examples.
file(GLOB programs RELATIVE ${BIN_DIR} ${BIN_DIR}/*)
list(SORT programs COMPARE NATURAL)

file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB samples ${SAMPLES_DIR}/*)
file(COPY ${samples} DESTINATION ${WORK_DIR})

set(args_1 1000)
set(args_3 600851475143)
set(args_8 73167176531330624919225119674426574742355349194934)
set(args_10 2000000)
set(args_22 MARY PATRICIA LINDA BARBARA ELIZABETH JENNIFER)
file(WRITE ${WORK_DIR}/newline "\n")

foreach(program IN LISTS programs)
  message("== ${program}")
  set(input /dev/null)
  if(program STREQUAL "59")
    set(input ${WORK_DIR}/newline)
  endif()
  execute_process(COMMAND ${BIN_DIR}/${program} ${args_${program}}
                  WORKING_DIRECTORY ${WORK_DIR}
                  INPUT_FILE ${input}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message("(exit status ${status})")
  endif()
endforeach()
