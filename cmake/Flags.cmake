# Warning and sanitizer flags shared by every target of the project.
function(ninesquare_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 reports a false -Wrestrict inside std::string operator+ in optimised builds: keep
  # every build type quiet, not only the strict one.
  target_compile_options(${target} PRIVATE
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_GREATER_EQUAL:$<CXX_COMPILER_VERSION>,12>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
  if(STRICT)
    # GCC 12 reports a false -Wrestrict inside std::string operator+.
    target_compile_options(${target} PRIVATE -Werror
      $<$<CXX_COMPILER_ID:GNU>:-Wno-error=restrict -Wno-restrict>)
    if(NINESQUARE_SANITIZE)
      # With the sanitizers' instrumentation GCC 12 reports std::variant<std::string> members as
      # maybe uninitialized where they are not.
      target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-error=maybe-uninitialized>)
    endif()
  endif()
endfunction()

if(NINESQUARE_FUZZ)
  # Coverage for libFuzzer everywhere, with the sanitizers that turn a quiet fault into a crash.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(NINESQUARE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
