# The test programs of a Windows build. The store's file-backend tests and the command-line tests
# that drive a POSIX shell stay with the other systems; win/ holds their registry counterparts.
set(MYRTAVO_WINDOWS_TESTS
  core/test_float_math.cpp
  core/test_number_text.cpp
  core/test_reg_file.cpp
  win/test_registry_store.cpp)

# GoogleTest from the installed sources, built with this compiler.
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  set(MYRTAVO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for a Windows build")
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${MYRTAVO_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
    add_library(GTest::gmock ALIAS gmock)
  endif()
endif()

# The holdings database where SQLite is built in (the tests that start other processes through
# POSIX calls stay with the other systems; ledger_outputs below runs the program itself).
set(MYRTAVO_WINDOWS_LEDGER_TESTS core/test_ledger.cpp core/test_ledger_statement.cpp)
if(MYRTAVO_BUILD_LEDGER)
  list(APPEND MYRTAVO_WINDOWS_TESTS ${MYRTAVO_WINDOWS_LEDGER_TESTS})
endif()

foreach(source ${MYRTAVO_WINDOWS_TESTS})
  get_filename_component(name ${source} NAME_WE)
  myrtavo_core_test(${name} ${source})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS windows TIMEOUT 300)
  if(source IN_LIST MYRTAVO_WINDOWS_LEDGER_TESTS)
    target_link_libraries(${name} PRIVATE myrtavo_ledger SQLite::SQLite3)
  endif()
endforeach()

# The command-line program itself under Wine: the same outputs as on the other systems.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  add_test(NAME calc_outputs
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/win/calc_outputs.sh $<TARGET_FILE:myrtavo-calc>
            ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_tests_properties(calc_outputs PROPERTIES LABELS windows TIMEOUT 300)

  # The settings moved either way through regedit: needs the Linux build's myrtavo-calc too.
  set(MYRTAVO_LINUX_CALC ${CMAKE_SOURCE_DIR}/build/cli/myrtavo-calc CACHE FILEPATH
    "myrtavo-calc of a Linux build, for the regedit round trip")
  add_test(NAME reg_round_trip
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/win/reg_round_trip.sh ${MYRTAVO_LINUX_CALC}
            $<TARGET_FILE:myrtavo-calc> ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_tests_properties(reg_round_trip PROPERTIES LABELS windows TIMEOUT 300 SKIP_RETURN_CODE 77)

  # The holdings and a statement kept by myrtavo-calc.exe: the same lines as the Linux build's.
  if(MYRTAVO_BUILD_LEDGER)
    add_test(NAME ledger_outputs
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/win/ledger_outputs.sh ${MYRTAVO_LINUX_CALC}
              $<TARGET_FILE:myrtavo-calc> ${CMAKE_CROSSCOMPILING_EMULATOR})
    set_tests_properties(ledger_outputs PROPERTIES LABELS windows TIMEOUT 600 SKIP_RETURN_CODE 77)
  endif()
endif()

# The window program as a user gets it: installed by its installer, started, closed, uninstalled,
# under Wine on a virtual display (Xvfb), in a Wine prefix of its own.
if(CMAKE_CROSSCOMPILING_EMULATOR AND TARGET installer)
  add_test(NAME windows_program
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/win/windows_program.sh ${MYRTAVO_INSTALLER}
            ${PROJECT_VERSION} ${MYRTAVO_WINE} ${CMAKE_CURRENT_BINARY_DIR}/windows_program)
  set_tests_properties(windows_program PROPERTIES LABELS windows TIMEOUT 600)
endif()
