# A small tree for the layering check's own test: top links middle, which links lower PUBLIC and hidden
# PRIVATE; hidden also generates a header into out/hidden.
set(SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}")
set(BUILD_ROOT "${CMAKE_CURRENT_LIST_DIR}/out")
set(TARGETS lower hidden middle top)
set(lower_SOURCES "${SOURCE_ROOT}/lower/Lower.cpp;${SOURCE_ROOT}/lower/Lower.h")
set(lower_VISIBLE "lower")
set(hidden_SOURCES "${SOURCE_ROOT}/hidden/Hidden.h")
set(hidden_VISIBLE "hidden")
set(hidden_GENERATED_DIRS "${BUILD_ROOT}/hidden")
set(middle_SOURCES "${SOURCE_ROOT}/middle/Middle.cpp;${SOURCE_ROOT}/middle/Middle.h")
set(middle_VISIBLE "middle;lower;hidden")
set(top_SOURCES "${SOURCE_ROOT}/top/Top.cpp")
set(top_VISIBLE "top;middle;lower")
