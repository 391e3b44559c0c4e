# Builds vexel-sheets and runs it on data/sheets: the tables' headers go to generated/tables, the data files and their
# service-info list to share/sheets. Files that come out the same are not rewritten, so editing a row compiles nothing.

set(VEXEL_SHEET_DIGEST_SALT "VX7Q2" CACHE STRING "Salt of the data files' digests: five capital letters or digits")
set(VEXEL_SHEET_VERSION 1 CACHE STRING "Version number of the packed data files")

# The tool needs the sheet reader, and the rest of the shared layer needs what the tool writes.
set(VEXEL_SHEET_READER_PATTERN "/src/shared/(sheet_data/|types/SheetEnums)")
file(GLOB readerSources CONFIGURE_DEPENDS src/shared/sheet_data/*.cpp src/shared/types/SheetEnums.cpp)
add_library(vexel_sheet_reader ${VEXEL_LAYER_KIND} ${readerSources})
vexel_reuse_pch(vexel_sheet_reader _pch)
target_link_libraries(vexel_sheet_reader PUBLIC vexel_base)
set_source_files_properties(src/shared/sheet_data/SheetDataServiceInfoList.cpp PROPERTIES
    COMPILE_DEFINITIONS VEXEL_SHEET_DIGEST_SALT="${VEXEL_SHEET_DIGEST_SALT}")

vexel_layer(sheets tools/sheets USES base LINKS CURL::libcurl)
target_link_libraries(vexel_sheets PUBLIC vexel_sheet_reader)
# Its tests also need generated tables, and a server to talk to.
target_link_libraries(vexel_sheets_support PUBLIC vexel_shared PkgConfig::Httplib)
vexel_program(vexel-sheets SOURCES tools/sheets/Main.cpp LINKS vexel_sheets)

set(VEXEL_GENERATED ${CMAKE_BINARY_DIR}/generated)
file(GLOB_RECURSE sheetFiles CONFIGURE_DEPENDS data/sheets/*.tsv)
list(TRANSFORM sheetFiles REPLACE "^.*/data/sheets/([^/]+)/([^/.]+).*$" "${VEXEL_GENERATED}/tables/\\1.\\2.h"
     OUTPUT_VARIABLE tableHeaders)
list(REMOVE_DUPLICATES tableHeaders)
# Removing a file changes this list, and so packs again.
file(CONFIGURE OUTPUT ${VEXEL_GENERATED}/SheetFiles.txt CONTENT "${sheetFiles}")

add_custom_command(
    OUTPUT ${VEXEL_GENERATED}/Packed.stamp
    BYPRODUCTS ${tableHeaders}
    # A copy is run, not the tool just linked: in a parallel build another process may still hold the fresh file
    # open for writing, and running it would then fail with "Text file busy".
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vexel-sheets> ${VEXEL_GENERATED}/vexel-sheets-packer
    COMMAND ${VEXEL_GENERATED}/vexel-sheets-packer pack ${CMAKE_SOURCE_DIR}/data/sheets
            --version-number ${VEXEL_SHEET_VERSION} --code ${VEXEL_GENERATED}/tables
            --data ${CMAKE_BINARY_DIR}/share/sheets
    COMMAND ${CMAKE_COMMAND} -E touch ${VEXEL_GENERATED}/Packed.stamp
    DEPENDS vexel-sheets ${sheetFiles} ${VEXEL_GENERATED}/SheetFiles.txt
    COMMENT "Packing the sheets"
    VERBATIM)
add_custom_target(vexel_packed_sheets DEPENDS ${VEXEL_GENERATED}/Packed.stamp)
