#include "shell/Application.h"
#include "shell/PickoraDialog.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    pickora::setUpApplication(app);
    pickora::TPickoraDialog PickoraDialog;
    PickoraDialog.show();
    return QApplication::exec();
}
