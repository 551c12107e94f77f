# Install rules: the executable, its desktop entry and the icons in the hicolor theme.
include(GNUInstallDirs)

set(_vantrel_icons_dir ${CMAKE_CURRENT_LIST_DIR})
install(FILES ${_vantrel_icons_dir}/org.mossbrooklabs.vantrel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(pair IN ITEMS "32x32.png:32x32" "128x128.png:128x128" "128x128@2x.png:256x256" "icon.png:512x512")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 file)
  list(GET pair 1 size)
  install(FILES ${_vantrel_icons_dir}/${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
          RENAME vantrel.png)
endforeach()

# The executable is defined later in the tree (and only once start-up exists): decide at the end.
function(_vantrel_install_executable)
  if(TARGET vantrel)
    install(TARGETS vantrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _vantrel_install_executable)
