#include "Application.h"
#include "PickoraDialog.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    pickora::SetUpApplication(app);
    pickora::TPickoraDialog PickoraDialog;
    PickoraDialog.show();
    return QApplication::exec();
}
