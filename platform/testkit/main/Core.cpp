// The main of the runners of logic that paints nothing.
#include "platform/testkit/TestMain.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    PreparaAmbienteTestes();
    QCoreApplication app(argc, argv);
    return RodaTestes(argc, argv);
}
