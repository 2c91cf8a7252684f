#include "About.h"

#include "Config.h"
#include "MakeControl.h"
#include "WindowPlacement.h"
#include "WrapLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

#include <algorithm>

namespace pickora {

namespace {

// A panel with a lowered outer bevel and a raised inner one, in the form's colour.
class BevelPanel final : public QWidget {
public:
    explicit BevelPanel(QWidget* parent)
        : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect outer = rect();
        qDrawShadePanel(&painter, outer, palette(), true, 1);
        qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

} // namespace

QString TAboutBox::SupportText(const QString& phone, const QString& email) {
    return QStringLiteral("Technical Support: call %1 or write to %2").arg(phone, email);
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(ClientSize);
    setSizeGripEnabled(false);

    Panel1 = MakeControl<BevelPanel>(this, "Panel1", {8, 8, 281, 185});
    ProgramIcon = MakeControl<QLabel>(Panel1, "ProgramIcon", {124, 19, 33, 33});
    ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(256, 256));
    ProgramIcon->setScaledContents(true);

    ProductName =
        MakeControl<QLabel>(Panel1, "ProductName", {51, 59, 179, 16}, QStringLiteral("Pickora"));
    QFont bold = font();
    bold.setPointSize(10);
    bold.setBold(true);
    ProductName->setFont(bold);
    Version = MakeControl<QLabel>(Panel1, "Version", {114, 77, 53, 13},
                                  QStringLiteral("Version " PICKORA_VERSION));
    Copyright = MakeControl<QLabel>(Panel1, "Copyright", {56, 109, 169, 13},
                                    QStringLiteral(PICKORA_COPYRIGHT));
    SupportLabel = new WrapLabel(
        SupportText(QStringLiteral(PICKORA_SUPPORT_PHONE), QStringLiteral(PICKORA_SUPPORT_EMAIL)),
        Panel1, Qt::AlignHCenter);
    SupportLabel->setObjectName(QStringLiteral("SupportLabel"));
    SupportLabel->setGeometry(48, 136, 185, 39);
    for (QLabel* label : {ProductName, Version, Copyright}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The maker's lines are settings of any length: grow about the centre to fit.
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
        if (needed > label->width()) {
            const int width = std::min(needed, Panel1->width() - 4);
            const QRect place = label->geometry();
            label->setGeometry(place.center().x() + 1 - width / 2, place.y(), width,
                               place.height());
        }
    }

    OKButton = MakeControl<QPushButton>(this, "OKButton", {111, 204, 75, 25}, QStringLiteral("OK"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    new WindowPlacement(*this); // owned by the box: centred once framed
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // The box has no cancel button: Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace pickora
