# Delay-loaded system modules. A program that needs a module only for what a user may do later
# (a file or print dialog, a sound, a link opened in the browser) should not load it, and the
# modules it brings in, at every start. glyphora_delay_load(target module...) makes for each
# module an import library in which every function of the system's import library is
# delay-loaded, in a folder that comes first on the target's library path: "-l<module>", from
# the target or from any library it links, then takes the module's functions through it, and the
# module is loaded at the first call into it.
#
# 64-bit builds only: the 32-bit delay-load thunks that this toolchain's dlltool makes jump to
# address zero at the first call (a program calling ShellExecuteA through them crashes), so the
# 32-bit build keeps its ordinary imports.
function(glyphora_delay_load target)
  if(NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
    return()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_delay_imports)
  math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
  set(outputs)
  foreach(module ${ARGN})
    find_library(GLYPHORA_SYSTEM_LIB_${module} NAMES lib${module}.a REQUIRED)
    set(output ${dir}/lib${module}.a)
    add_custom_command(OUTPUT ${output}
      COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/delay_import_lib.py ${CMAKE_NM} ${CMAKE_DLLTOOL} ${bits}
        ${GLYPHORA_SYSTEM_LIB_${module}} ${module}.dll ${output}
      DEPENDS ${PROJECT_SOURCE_DIR}/cmake/delay_import_lib.py ${GLYPHORA_SYSTEM_LIB_${module}}
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target}_delay_imports DEPENDS ${outputs})
  add_dependencies(${target} ${target}_delay_imports)
  target_link_directories(${target} BEFORE PRIVATE ${dir})
  # The linker takes the libraries from the folder, not from the target's dependencies.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${outputs})
endfunction()
