# The release's date, that of the top entry of debian/changelog, whose version must be project()'s,
# as released or as a rebuild or a derivative marks it (X.Y.Z+b1, ~bpo12+1, ubuntu1, -1). Every
# date a build carries (the pages', the archives') is it, or SOURCE_DATE_EPOCH's where that is set
# (dpkg-buildpackage sets it from the same entry), never the clock's, so that two builds of one
# release give the same bytes. Sets LISTA_DATA, and SOURCE_DATE_EPOCH where it was not. Also runs
# alone: cmake -DLISTA_ZMIANY=FILE -DPROJECT_VERSION=X.Y.Z -P cmake/release-date.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()
if(NOT LISTA_ZMIANY)
  set(LISTA_ZMIANY ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LISTA_ZMIANY})
endif()
file(STRINGS ${LISTA_ZMIANY} wiersze)
list(POP_FRONT wiersze naglowek)
string(REGEX REPLACE "^lista \\(([0-9]+:)?([^)]*)\\) .*" "\\2" wersja "${naglowek}")
string(REGEX REPLACE "-[^-]*$" "" wersja "${wersja}")
string(REPLACE "." "\\." wzor "${PROJECT_VERSION}")
if(NOT wersja MATCHES "^${wzor}([+~a-zA-Z].*)?$")
  message(FATAL_ERROR "debian/changelog begins with \"${naglowek}\": its version must be "
                      "${PROJECT_VERSION}, project()'s, or that followed by +, ~ or a letter")
endif()
# The entry's signature line, before the next entry's first line.
set(stopka "")
foreach(wiersz IN LISTS wiersze)
  if(wiersz MATCHES "^ -- " OR wiersz MATCHES "^[^ ]")
    set(stopka "${wiersz}")
    break()
  endif()
endforeach()
set(miesiace Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
string(REGEX MATCH "^ -- [^<]+ <[^>]+>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) " x
       "${stopka}")
list(FIND miesiace "${CMAKE_MATCH_2}" miesiac)
if(NOT x OR miesiac LESS 0)
  message(FATAL_ERROR "The top entry of debian/changelog has no signature line as dch writes it "
                      "(\" -- NAME <EMAIL>  Thu, 10 Dec 2026 00:00:00 +0000\"): \"${stopka}\"")
endif()
set(dzien ${CMAKE_MATCH_1})
set(rok ${CMAKE_MATCH_3})
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  # Days from 1970-01-01 to the date, counting years from March, so that the leap day falls last.
  if(miesiac LESS 2)
    math(EXPR rok "${rok} - 1")
  endif()
  math(EXPR dni "365 * ${rok} + ${rok} / 4 - ${rok} / 100 + ${rok} / 400 - 719468 + \
                 (153 * ((${miesiac} + 10) % 12) + 2) / 5 + ${dzien} - 1")
  math(EXPR epoka "${dni} * 86400")
  set(ENV{SOURCE_DATE_EPOCH} ${epoka})
endif()
string(TIMESTAMP LISTA_DATA "%Y-%m-%d" UTC)  # from SOURCE_DATE_EPOCH
