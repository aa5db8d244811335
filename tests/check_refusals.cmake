# Runs the refusals program and checks its standard output: the pop refused before main first,
# then each refusal of its threads, every one a whole line and none lost, then the peek refused
# after main; and exit status 0.
# Usage: cmake -D PROGRAM=<refusals> [-D EMULATOR=<runner>] -P check_refusals.cmake
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" OUTPUT_VARIABLE output RESULT_VARIABLE status)

# A word for each whole message line (OUTPUT_VARIABLE has dropped any carriage return), so that
# anything else is left over; then how many of each word there are.
string(REPLACE "Stack is full...! Cannot insert any more Data...\n" "push " words "${output}")
string(REPLACE "The Stack is Empty..!\n" "pop " words "${words}")
string(REPLACE "The Stack is Empty..! \n" "peek " words "${words}")
string(REGEX REPLACE "(push|pop|peek) " "" rest "${words}")
set(counts "")
foreach(word IN ITEMS push pop peek)
    string(REGEX MATCHALL "${word} " found "${words}")
    list(LENGTH found count)
    string(APPEND counts "${word} ${count}, ")
endforeach()

if(NOT status MATCHES "^[0-9]+$")  # CMake's words for the signal, "Subprocess aborted" say
    message(FATAL_ERROR "ended by a signal, not by exiting: ${status}")
elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}, not 0 (1: the pop before main gave no EMPTY_RESULT)")
elseif(NOT rest STREQUAL "" OR NOT words MATCHES "^pop .* peek $"
       OR NOT counts STREQUAL "push 40000, pop 40001, peek 40001, ")
    message(FATAL_ERROR "messages ${counts}expected push 40000, pop 40001, peek 40001, the "
            "first a pop and the last a peek; not a message: '${rest}'")
endif()
