# The Debian package: its control fields, changelog and machine-readable copyright file.
# Included from the top CMakeLists.txt after the install rules; GQ_GENERATED is the folder of
# generated packaging files.

set(GLYPHQUEST_MAINTAINER "The Glyphquest developers <glyphquest@glyphquest.invalid>"
  CACHE STRING "Maintainer of the Debian package: a name and a mail address")
set(GLYPHQUEST_DEB_RELEASE 1 CACHE STRING "Debian revision of the package (VERSION-REVISION)")
set(GQ_DEB_VERSION ${PROJECT_VERSION}-${GLYPHQUEST_DEB_RELEASE})

# changelog.Debian.gz, compressed as Debian's tools do (best compression, no name or time).
configure_file(${GQ_PACKAGING}/changelog.Debian.in ${GQ_GENERATED}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${GQ_GENERATED}/changelog.Debian.gz
  COMMAND gzip -9 -n -c ${GQ_GENERATED}/changelog.Debian > ${GQ_GENERATED}/changelog.Debian.gz
  DEPENDS ${GQ_GENERATED}/changelog.Debian VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${GQ_GENERATED}/changelog.Debian.gz)
install(FILES ${GQ_GENERATED}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/glyphquest)

# gq_dep5_text(TEXT OUT): `TEXT` as the continuation lines of a copyright field: every line
# indented by one space, an empty line as " .".
function(gq_dep5_text text out)
  string(REGEX REPLACE "[ \t\r]+\n" "\n" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The copyright file in Debian's machine-readable format: the game's own code, the word list
# compiled from SCOWL, and the notice of WordNet, whose meanings glyphdefs serves.
set(GQ_MIT_TEXT [=[Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.]=])
if(GLYPHQUEST_LICENSE STREQUAL "MIT")
  gq_dep5_text("${GQ_MIT_TEXT}" gq_own_licence)
elseif(EXISTS /usr/share/common-licenses/${GLYPHQUEST_LICENSE})
  set(gq_own_licence
    " On Debian systems the full text is in /usr/share/common-licenses/${GLYPHQUEST_LICENSE}.")
else()
  message(FATAL_ERROR "No licence text for GLYPHQUEST_LICENSE=${GLYPHQUEST_LICENSE}")
endif()
# The holders of the game's own code, whoever maintains the package.
set(GQ_COPYRIGHT_HOLDERS "The Glyphquest developers")
set(gq_wordnet "")
if(EXISTS /usr/share/doc/wordnet-base/copyright)
  file(READ /usr/share/doc/wordnet-base/copyright gq_text)
  gq_dep5_text("${gq_text}" gq_text)
  set(gq_wordnet "Comment: The dictionary panel shows meanings that glyphdefs reads at run time
 from WordNet 3.0, Copyright 2006 by Princeton University, in Debian's
 wordnet-base (not part of this package). Its notice follows word for word,
 from /usr/share/doc/wordnet-base/copyright.
 .
${gq_text}
")
endif()
set(GQ_COPYRIGHT_TEXT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Glyphquest
Upstream-Contact: ${GLYPHQUEST_MAINTAINER}
${gq_wordnet}
Files: *
Copyright: 2026 ${GQ_COPYRIGHT_HOLDERS}
License: ${GLYPHQUEST_LICENSE}
${gq_own_licence}
")
if(EXISTS /usr/share/doc/wamerican-huge/copyright)
  file(READ /usr/share/doc/wamerican-huge/copyright gq_text)
  gq_dep5_text("${gq_text}" gq_text)
  string(APPEND GQ_COPYRIGHT_TEXT "
Files: usr/share/glyphquest/dictionary.dic
Copyright: 2000-2011 Kevin Atkinson and the other authors of SCOWL named below
Comment: Compiled at build time from Debian's wamerican-huge, wbritish-huge and
 wcanadian-huge (SCOWL, Spell Checker Oriented Word Lists). Their notices follow
 word for word, from /usr/share/doc/wamerican-huge/copyright.
License: SCOWL
${gq_text}
")
endif()
file(WRITE ${GQ_GENERATED}/copyright "${GQ_COPYRIGHT_TEXT}")
install(FILES ${GQ_GENERATED}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/glyphquest)

set(CPACK_PACKAGE_NAME glyphquest)
set(CPACK_PACKAGE_VENDOR "${GQ_COPYRIGHT_HOLDERS}")
set(CPACK_PACKAGE_CONTACT "${GLYPHQUEST_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GLYPHQUEST_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board-and-word game for one to four players")
# Wrapped to stay inside 80 columns with the one-space indent of the control file.
set(CPACK_PACKAGE_DESCRIPTION "Move a counter round a track of 76 lettered squares by the throw of five
dice, collect the letters it lands on and spell words from them: a word
scores the square of its length, doubled by the x2 token.

Play alone, against one to three computer opponents of three levels (easy,
normal, hard), or with up to four copies over the network, with a lobby and
a chat. The computer players (glyphbot) can also fill empty seats of a
network game. A dictionary panel shows what each word means, from the game's
own offline WordNet service (glyphdefs).")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${GLYPHQUEST_DEB_RELEASE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "wordnet-base, fonts-liberation, fonts-comic-neue, fonts-dejavu-core")
# Qt's own dialogs and buttons in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
