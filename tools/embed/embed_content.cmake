# Writes a C++ source that embeds every file of the content folder, so that
# the game is one self-contained executable.
#   cmake -DCONTENT_DIR=... -DOUTPUT=... [-DWITHOUT_ART=ON] -P embed_content.cmake
# The browser game leaves the art out (WITHOUT_ART): the page fetches it as
# files, so that the code arrives first.
file(GLOB_RECURSE files RELATIVE ${CONTENT_DIR} ${CONTENT_DIR}/*)
list(FILTER files EXCLUDE REGEX "(^|/)(README\\.md|CMakeLists\\.txt)$")
if(WITHOUT_ART)
  list(FILTER files EXCLUDE REGEX "^art/")
endif()
list(SORT files)
set(out "// Generated from the content folder; do not edit.\n#include \"tools/embed/EmbeddedContent.h\"\n\nnamespace {\n")
set(table "")
set(i 0)
foreach(f IN LISTS files)
  file(READ ${CONTENT_DIR}/${f} hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND out "const unsigned char f${i}[] = {${bytes}0};\n")
  string(APPEND table "    {\"${f}\", f${i}, ${size}},\n")
  math(EXPR i "${i} + 1")
endforeach()
string(APPEND out "const engine::EmbeddedFile files[] = {\n${table}    {nullptr, nullptr, 0}};\n}  // namespace\n\n")
string(APPEND out "engine::ResourceIndex embeddedContent() { return engine::ResourceIndex::fromEmbedded(files, ${i}); }\n")
file(WRITE ${OUTPUT}.tmp "${out}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
