# pd_add_test(NAME SOURCES files... LIBS targets... [GUI] [LABELS l...] [TIMEOUT s, default 900])
# One GoogleTest executable run by CTest. GUI tests get a QApplication on the offscreen platform.
function(pd_add_test name)
  cmake_parse_arguments(T "GUI" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest pd_test_support)
  if(T_GUI)
    target_link_libraries(${name} PRIVATE pd_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE pd_test_main)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  # Pictures of the newer formats are decoded by a module loaded at run time.
  if(TARGET pellucarion-diri-formats)
    add_dependencies(${name} pellucarion-diri-formats)
  endif()
  set(env "QT_QPA_PLATFORM=offscreen" "PD_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "PD_BINARY_DIR=${PROJECT_BINARY_DIR}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
  # A test that hangs fails instead of holding the whole run; the sanitizer build is slow.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 900)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()

# pd_use_private_libdir(TARGET...): the installed TARGETs find the private shared library
# through RUNPATH relative to their own file ($ORIGIN), never through the library search path or
# the current directory. The build tree has the same layout, so they are built with that RUNPATH
# too (CMake would otherwise pad the build tree's with empty entries, which mean the current
# directory, to make room for the installed one).
function(pd_use_private_libdir)
  foreach(target IN LISTS ARGN)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      set(runpath "$ORIGIN/../${PD_PRIVATE_LIBDIR}")
    else()
      set(runpath "$ORIGIN") # the modules lie beside it
    endif()
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "${runpath}" BUILD_WITH_INSTALL_RPATH ON)
  endforeach()
endfunction()
