// The main of every test program: a QApplication set up as the game sets itself up, then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

#include "toolkit/Fonts.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    toolkit::pinFonts();
    return RUN_ALL_TESTS();
}
