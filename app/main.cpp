#include "runtime/app.h"
#include "runtime/game.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::setUpApplication(app);
    rt::Game game({.onEnded = [] { QCoreApplication::exit(0); }});
    game.start();
    return app.exec();
}
