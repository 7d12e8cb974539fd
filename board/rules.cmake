# The puzzle banks become built-in tables at build time, in the build tree only.
set(NINESQUARE_BANK_DIR ${CMAKE_SOURCE_DIR}/data/banks)
set(NINESQUARE_BANK_TABLES ${CMAKE_BINARY_DIR}/generated/board/bank_tables.cpp)
add_custom_command(
  OUTPUT ${NINESQUARE_BANK_TABLES}
  COMMAND ${CMAKE_COMMAND} -DBANK_DIR=${NINESQUARE_BANK_DIR} -DOUTPUT=${NINESQUARE_BANK_TABLES}
          -DPUZZLES=100 -P ${CMAKE_SOURCE_DIR}/board/embed_banks.cmake
  DEPENDS ${NINESQUARE_BANK_DIR}/bank1.txt ${NINESQUARE_BANK_DIR}/bank2.txt
          ${NINESQUARE_BANK_DIR}/bank3.txt ${NINESQUARE_BANK_DIR}/bank4.txt
          ${CMAKE_SOURCE_DIR}/board/embed_banks.cmake
  COMMENT "Embedding the puzzle banks"
  VERBATIM)
target_sources(ninesquare_core PRIVATE ${NINESQUARE_BANK_TABLES})
# The tables are packed by constant evaluation (board/bank_packing.h): clang's default step
# budget is a few hundred thousand, a bank takes a few million.
set_source_files_properties(${NINESQUARE_BANK_TABLES} PROPERTIES
  COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:Clang>:-fconstexpr-steps=100000000>")
