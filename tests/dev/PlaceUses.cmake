# What a place uses is what it opened from where it arrived at its own part: the files of the way there, which other
# places open too, are among what it opened but not among what it uses. Plays each place with the real game and reads
# the lists that it writes.
#
#   cmake -DDEV=brenova-dev -DFOLDER=scratch -DPLACE=name -DBEFORE=a,b -DAFTER=c,d -P PlaceUses.cmake
#
# BEFORE: files opened only on the way there; AFTER: files opened only in the place's own part; each split at commas.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
set(list "${FOLDER}/assets.txt")
execute_process(COMMAND "${DEV}" place "${PLACE}" --list-assets "${list}" RESULT_VARIABLE status OUTPUT_QUIET
    ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PLACE} ended with ${status}:\n${log}")
endif()
string(REPLACE "," ";" BEFORE "${BEFORE}")
string(REPLACE "," ";" AFTER "${AFTER}")
file(STRINGS "${list}" opened)
file(STRINGS "${list}.uses" uses)
list(POP_FRONT uses frames)
if(NOT frames MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "${PLACE}: its own part played \"${frames}\" frames")
endif()
foreach(file IN LISTS BEFORE)
    if(NOT file IN_LIST opened)
        message(FATAL_ERROR "${PLACE} did not open ${file}, which the way there opens")
    endif()
    if(file IN_LIST uses)
        message(FATAL_ERROR "${PLACE} uses ${file}, which only the way there opens")
    endif()
endforeach()
foreach(file IN LISTS AFTER)
    if(NOT file IN_LIST uses)
        message(FATAL_ERROR "${PLACE} does not use ${file}, which its own part opens")
    endif()
endforeach()
