// The main of the runners of windows.
#include "platform/testkit/TestMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    PreparaAmbienteTestes();
    QApplication app(argc, argv);
    return RodaTestes(argc, argv);
}
