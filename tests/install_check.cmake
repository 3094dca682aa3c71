# Installs the build into a scratch prefix and checks that every file lands where the desktop looks for it:
#   cmake -DBUILD_DIR=... -DSTAGE=... -DAPP_ID=... -DICON_SIZES=16;24;... -P install_check.cmake
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc)
    message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(want
    bin/taskstopper
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size ${ICON_SIZES})
    list(APPEND want share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
file(GLOB_RECURSE got RELATIVE ${STAGE} ${STAGE}/*)
list(SORT want)
list(SORT got)
if(NOT want STREQUAL got)
    string(REPLACE ";" "\n  " w "${want}")
    string(REPLACE ";" "\n  " g "${got}")
    message(FATAL_ERROR "installed files differ\nwanted:\n  ${w}\ngot:\n  ${g}")
endif()

# The metainfo, with the .desktop entry and icon it names, as software centres read them.
find_program(APPSTREAMCLI appstreamcli)
find_program(XMLLINT xmllint)
if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --strict ${STAGE}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
elseif(XMLLINT)
    execute_process(COMMAND ${XMLLINT} --noout ${STAGE}/share/metainfo/${APP_ID}.metainfo.xml
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
else()
    message(STATUS "neither appstreamcli nor xmllint found: metainfo not validated")
    set(rc 0)
endif()
if(rc)
    message(FATAL_ERROR "metainfo validation failed:\n${out}")
endif()
message(STATUS "installed ${STAGE}:\n  ${g}")
