# SPDX-FileCopyrightText: 2026 The Task Stopper developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build stripped into a scratch prefix, as the README says, and checks that every file lands
# where the desktop looks for it, and that the entry and the metainfo pass their validators:
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DSTAGE=... -DAPP_ID=... -DICON_SIZES=16;24;... -P install_check.cmake
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} --strip
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc)
    message(FATAL_ERROR "cmake --install --strip failed:\n${out}")
endif()
# The stripped program still runs on its own.
execute_process(COMMAND ${STAGE}/bin/taskstopper --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc)
    message(FATAL_ERROR "the installed program does not run:\n${out}")
endif()

set(want
    bin/taskstopper
    share/man/man6/taskstopper.6
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size ${ICON_SIZES})
    list(APPEND want share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
file(GLOB licences RELATIVE ${SOURCE_DIR}/LICENSES ${SOURCE_DIR}/LICENSES/*.txt)
if(NOT licences)
    message(FATAL_ERROR "no licence texts under ${SOURCE_DIR}/LICENSES")
endif()
foreach(licence ${licences})
    list(APPEND want share/doc/taskstopper/${licence})
endforeach()
file(GLOB_RECURSE got RELATIVE ${STAGE} ${STAGE}/*)
list(SORT want)
list(SORT got)
if(NOT want STREQUAL got)
    string(REPLACE ";" "\n  " w "${want}")
    string(REPLACE ";" "\n  " g "${got}")
    message(FATAL_ERROR "installed files differ\nwanted:\n  ${w}\ngot:\n  ${g}")
endif()

# Runs a validator over an installed file; a validator that is not installed is reported and skipped.
function(validate tool)
    find_program(${tool}_exe ${tool})
    set(exe ${${tool}_exe})
    if(NOT exe)
        message(STATUS "${tool} not found: not run")
        return()
    endif()
    execute_process(COMMAND ${exe} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(rc)
        message(FATAL_ERROR "${tool} ${ARGN} failed:\n${out}")
    endif()
    message(STATUS "${tool} ${ARGN}: ${out}")
endfunction()

# The entry as desktops read it, and the metainfo with the entry and icon it names as software centres read
# them (offline: its web addresses are not fetched).
validate(desktop-file-validate ${STAGE}/share/applications/${APP_ID}.desktop)
validate(appstreamcli validate --no-net --strict ${STAGE}/share/metainfo/${APP_ID}.metainfo.xml)
validate(appstreamcli validate-tree --no-net --strict ${STAGE})
message(STATUS "installed ${STAGE}:\n  ${g}")
