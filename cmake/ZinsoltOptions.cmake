# One interface target that carries the language standard, the warnings and
# the floating-point rules; every target of the project links it.
add_library(zinsolt_options INTERFACE)
target_compile_features(zinsolt_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(zinsolt_options INTERFACE
    -Wall -Wextra -Wpedantic
    -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
    -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual
    # The figures are specified to the bit: no fused multiply-add, no
    # reassociation, never fast-math.
    -ffp-contract=off -fno-fast-math)
target_compile_definitions(zinsolt_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# The Qt headers nearly every source of the window layers reads, and the
# forms' generated code: precompiled once for teile/, report/ and ui/, and
# once more (with QtTest) for the window tests. The whole <QtWidgets> would
# take twice as long to precompile and be slower to load in every file.
set(ZINSOLT_QT_KOPFDATEIEN
    <QAccessible> <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QEvent> <QFrame>
    <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QMenuBar> <QMouseEvent>
    <QPainter> <QPlainTextEdit> <QPushButton> <QRadioButton> <QScreen> <QSlider> <QSplitter>
    <QString> <QTabWidget> <QTextEdit> <QToolButton> <QWidget>)

# The test command builds with every warning as an error.
option(ZINSOLT_WERROR "Treat warnings as errors" OFF)
if(ZINSOLT_WERROR)
    target_compile_options(zinsolt_options INTERFACE -Werror)
endif()

# LLVM's linker where the compiler finds it (Debian's lld): it links the
# many test programs, each with the libraries' debug information, about three
# times as fast as the default linker. ZINSOLT_LLD=OFF keeps the default one.
option(ZINSOLT_LLD "Link with lld where the compiler can use it" ON)
if(ZINSOLT_LLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld ZINSOLT_HAT_LLD)
    if(ZINSOLT_HAT_LLD)
        target_link_options(zinsolt_options INTERFACE -fuse-ld=lld)
    endif()
endif()
