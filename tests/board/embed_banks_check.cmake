# Runs board/embed_banks.cmake on copies of the checked-in banks, sound and broken.
set(script ${SOURCE_DIR}/board/embed_banks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})

function(prepare dir)
  file(MAKE_DIRECTORY ${dir})
  foreach(bank RANGE 1 4)
    file(COPY_FILE ${SOURCE_DIR}/data/banks/bank${bank}.txt ${dir}/bank${bank}.txt)
  endforeach()
endfunction()

# embed(dir, expect_ok, expected_message_regex)
function(embed dir expect_ok pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} -DBANK_DIR=${dir} -DOUTPUT=${dir}/out/tables.cpp -DPUZZLES=100
                          -P ${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect_ok AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${dir}: expected success, got: ${err}")
  endif()
  if(NOT expect_ok AND rc EQUAL 0)
    message(FATAL_ERROR "${dir}: expected a failure")
  endif()
  # CMake wraps long messages: compare with the blanks folded.
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out}${err}")
  if(NOT said MATCHES "${pattern}")
    message(FATAL_ERROR "${dir}: message does not match '${pattern}': ${err}")
  endif()
endfunction()

# Sound banks: a table with 4 x 100 puzzles.
prepare(${WORK_DIR}/good)
embed(${WORK_DIR}/good TRUE "")
file(READ ${WORK_DIR}/good/out/tables.cpp good)
string(REGEX MATCHALL "\"[1-9]+\"" rows "${good}")
list(LENGTH rows n)
if(NOT n EQUAL 400)
  message(FATAL_ERROR "expected 400 value rows, found ${n}")
endif()

# Windows line endings give the same table.
prepare(${WORK_DIR}/crlf)
file(READ ${WORK_DIR}/crlf/bank2.txt text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${WORK_DIR}/crlf/bank2.txt "${text}")
embed(${WORK_DIR}/crlf TRUE "")
file(READ ${WORK_DIR}/crlf/out/tables.cpp crlf)
if(NOT crlf STREQUAL good)
  message(FATAL_ERROR "CRLF bank files give a different table")
endif()

# A missing puzzle.
prepare(${WORK_DIR}/short)
file(STRINGS ${WORK_DIR}/short/bank3.txt lines)
list(REMOVE_AT lines 5)
list(JOIN lines "\n" text)
file(WRITE ${WORK_DIR}/short/bank3.txt "${text}\n")
embed(${WORK_DIR}/short FALSE "bank3.txt: 99 puzzles, the game needs 100")

# A bad character on line 3.
prepare(${WORK_DIR}/bad)
file(STRINGS ${WORK_DIR}/bad/bank1.txt lines)
list(GET lines 2 line)
string(SUBSTRING "${line}" 1 -1 rest)
list(REMOVE_AT lines 2)
list(INSERT lines 2 "x${rest}")
list(JOIN lines "\n" text)
file(WRITE ${WORK_DIR}/bad/bank1.txt "${text}\n")
embed(${WORK_DIR}/bad FALSE "bank1.txt:3: expected 81 digits")

# A short line.
prepare(${WORK_DIR}/length)
file(APPEND ${WORK_DIR}/length/bank4.txt "123 010\n")
embed(${WORK_DIR}/length FALSE "bank4.txt:102: expected 81 digits and 81 flags, found 3 and 3")

# A character CMake lists would split on.
prepare(${WORK_DIR}/semicolon)
file(APPEND ${WORK_DIR}/semicolon/bank1.txt "# a;b\n")
embed(${WORK_DIR}/semicolon FALSE "bank1.txt: unexpected ';'")

# A missing file.
prepare(${WORK_DIR}/missing)
file(REMOVE ${WORK_DIR}/missing/bank2.txt)
embed(${WORK_DIR}/missing FALSE "bank2.txt: missing")
message(STATUS "embed_banks.cmake: all cases behave")
