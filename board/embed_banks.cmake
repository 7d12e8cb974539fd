# Turns data/banks/bank1.txt .. bank4.txt into the built-in tables (board/bank_tables.h), packed
# while the game compiles (board/bank_packing.h).
# Run as: cmake -DBANK_DIR=dir -DOUTPUT=file.cpp -DPUZZLES=100 -P embed_banks.cmake
# Every line but comments must be 81 digits 1..9, one space and 81 flags 0/1; each bank must
# hold exactly PUZZLES puzzles. Anything else stops the build with the file and line named.
foreach(var BANK_DIR OUTPUT PUZZLES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed_banks.cmake: ${var} is not set")
  endif()
endforeach()

set(values_out "")
set(givens_out "")
foreach(bank RANGE 1 4)
  set(file "${BANK_DIR}/bank${bank}.txt")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file}: missing")
  endif()
  file(READ "${file}" text)
  string(REPLACE "\r" "" text "${text}")
  # These would upset the list of lines below.
  foreach(c ";" "[" "]")
    string(FIND "${text}" "${c}" at)
    if(at GREATER -1)
      message(FATAL_ERROR "${file}: unexpected '${c}'")
    endif()
  endforeach()
  string(REPLACE "\n" ";" lines "${text}")
  set(count 0)
  set(line_no 0)
  set(values "")
  set(givens "")
  foreach(line IN LISTS lines)
    math(EXPR line_no "${line_no} + 1")
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(NOT line MATCHES "^([1-9]+) ([01]+)$")
      message(FATAL_ERROR "${file}:${line_no}: expected 81 digits 1..9, a space and 81 flags 0/1")
    endif()
    string(LENGTH "${CMAKE_MATCH_1}" n1)
    string(LENGTH "${CMAKE_MATCH_2}" n2)
    if(NOT n1 EQUAL 81 OR NOT n2 EQUAL 81)
      message(FATAL_ERROR "${file}:${line_no}: expected 81 digits and 81 flags, found ${n1} and ${n2}")
    endif()
    string(APPEND values "    \"${CMAKE_MATCH_1}\"\n")
    string(APPEND givens "    \"${CMAKE_MATCH_2}\"\n")
    math(EXPR count "${count} + 1")
  endforeach()
  if(NOT count EQUAL PUZZLES)
    message(FATAL_ERROR "${file}: ${count} puzzles, the game needs ${PUZZLES}")
  endif()
  string(APPEND values_out "  // bank ${bank}\n${values}  ,\n")
  string(APPEND givens_out "  // bank ${bank}\n${givens}  ,\n")
endforeach()

set(content "// Generated from data/banks by board/embed_banks.cmake; edit the bank files, not this.
#include \"board/bank_packing.h\"
#include \"board/bank_tables.h\"

#include <string_view>

namespace ninesquare::bank_tables {
namespace {

// The banks' text is read only while compiling: the program keeps the packed bytes below.
constexpr std::string_view kValueText[kBanks] = {
${values_out}};

constexpr std::string_view kGivenText[kBanks] = {
${givens_out}};

template <int B>
constexpr auto packBank() {
    constexpr std::size_t n = bank_packing::packedBytes(kValueText[B], kGivenText[B], kPuzzles);
    return bank_packing::pack<n>(kValueText[B], kGivenText[B], kPuzzles);
}

constexpr auto kPacked1 = packBank<0>();
constexpr auto kPacked2 = packBank<1>();
constexpr auto kPacked3 = packBank<2>();
constexpr auto kPacked4 = packBank<3>();

}  // namespace

std::span<const std::uint8_t> packed(int bank) {
    switch (bank) {
        case 1: return kPacked1;
        case 2: return kPacked2;
        case 3: return kPacked3;
        case 4: return kPacked4;
        default: return {};
    }
}

}  // namespace ninesquare::bank_tables
")
get_filename_component(out_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
file(WRITE "${OUTPUT}.tmp" "${content}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
