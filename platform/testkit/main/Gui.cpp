// The main of the runners of logic whose reports paint (fonts, QPainter, QPdfWriter).
#include "platform/testkit/TestMain.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    PreparaAmbienteTestes();
    QGuiApplication app(argc, argv);
    return RodaTestes(argc, argv);
}
