# `cmake --install`: the two programs, and for each its desktop entry, its icon and its AppStream metainfo.
# The English catalogue is compiled into TavrixTst and installed with it.
include(GNUInstallDirs)

install(TARGETS TavrixTst Orvena RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(TAVRIX_APPLICATION_IDS ru.velmarm.TavrixTst ru.velmarm.Orvena)
foreach(id IN LISTS TAVRIX_APPLICATION_IDS)
    install(FILES desktop/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES desktop/${id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES desktop/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()
