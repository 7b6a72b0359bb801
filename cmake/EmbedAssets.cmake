# Writes OUTPUT, a C++ source that holds every file of ASSETS (paths separated by "|") as bytes,
# for SiteAssets() (src/site/skeleton/Assets.h).
# Run as `cmake -DOUTPUT=... -DASSETS=... -P EmbedAssets.cmake`.
string(REPLACE "|" ";" ASSETS "${ASSETS}")
set(body "")
set(table "")
set(n 0)
foreach(asset IN LISTS ASSETS)
  get_filename_component(name ${asset} NAME)
  file(READ ${asset} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(REGEX REPLACE "(([^,]*,){16})" "\\1\n    " bytes "${bytes}")
  string(APPEND body "const char kAsset${n}[] = {\n    ${bytes}'\\0'};\n")
  string(APPEND table "    {\"${name}\", std::string_view(kAsset${n}, ${size})},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE ${OUTPUT}.new
  "// Written by cmake/EmbedAssets.cmake from src/site/skeleton/assets: do not edit.\n"
  "#include \"site/skeleton/Assets.h\"\n\nnamespace pellorin::site {\n\nnamespace {\n\n${body}\n"
  "const Asset kAssets[] = {\n${table}};\n\n}  // namespace\n\n"
  "std::span<const Asset> SiteAssets() { return kAssets; }\n\n}  // namespace pellorin::site\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
