#include "PickoraDialog.h"

#include "About.h"
#include "Application.h"
#include "DialogKeys.h"
#include "Draw.h"
#include "MessageBoxes.h"
#include "NumberEdit.h"
#include "Numbers.h"
#include "PrintOutContent.h"
#include "ResultMemo.h"
#include "WaitCursor.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace pickora {

TPickoraDialog::TPickoraDialog(std::unique_ptr<RandomSource> source, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , source_(source ? std::move(source) : std::make_unique<ClockSeededSource>())
    , form_(*this)
    , placement_(new WindowPlacement(*this, OuterSize)) {
    new DialogKeys(*this, *form_.BitBtn2, *form_.Memo1,
                   {form_.BitBtn2, form_.BitBtn3, form_.BitBtn4}); // owned by the window
    setObjectName(QStringLiteral("PickoraDialog"));
    setWindowTitle(QStringLiteral("Pickora"));
    // The task bar's text where the platform keeps one apart from the caption.
    setWindowIconText(ApplicationTitle());
    setSizeGripEnabled(false);
    resize(ClientSize);
    connectHandlers();
    form_.GoBitBtn->setFocus(Qt::OtherFocusReason);
}

TPickoraDialog::~TPickoraDialog() = default;

void TPickoraDialog::connectHandlers() {
    // Every handler runs guarded: a failure escaping it reaches the error box.
    const auto on = [this](QAbstractButton* button, void (TPickoraDialog::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    on(form_.GoBitBtn, &TPickoraDialog::GoBitBtnClick);
    on(form_.BitBtn2, &TPickoraDialog::BitBtn2Click);
    on(form_.BitBtn3, &TPickoraDialog::BitBtn3Click);
    on(form_.BitBtn4, &TPickoraDialog::BitBtn4Click);
    on(form_.ClearBitBtn, &TPickoraDialog::ClearBitBtnClick);
    on(form_.DisplaySortedCheckBox, &TPickoraDialog::DisplaySortedCheckBoxClick);
    // A close asked for while a print job was open comes once its last box is dismissed.
    connect(form_.BitBtn3, &QAbstractButton::clicked, this, [this] {
        if (closeAfterPrinting_ && !printing_.busy()) {
            closeAfterPrinting_ = false;
            close();
        }
    });
    for (NumberEdit* edit : {form_.NumberEdit1, form_.NumberEdit2})
        connect(edit, &NumberEdit::conversionFailed, this, &TPickoraDialog::showConversionFailure);
}

void TPickoraDialog::showConversionFailure(const QString& text) {
    ShowFailure(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

void TPickoraDialog::GoBitBtnClick() {
    DrawRequest request;
    request.numbersRequired = form_.NumberEdit1->text().toStdString();
    request.setsRequired = form_.NumberEdit2->text().toStdString();
    request.displaySorted = form_.DisplaySortedCheckBox->isChecked();
    request.descending = form_.DescendingOrderRadioButton->isChecked();
    request.displayVertically = form_.DisplayVerticallyRadioButton->isChecked();
    DrawOutcome outcome;
    {
        const WaitCursor hourglass;
        outcome = Draw(request, TheNumbersStore(), *source_, *form_.Memo1);
    }
    if (outcome == DrawOutcome::TooManyNumbers) {
        ShowMessage(QMessageBox::Critical, QStringLiteral("Error"),
                    QStringLiteral("Maximum Number is 48."));
        form_.NumberEdit1->setFocus(Qt::OtherFocusReason);
    }
}

void TPickoraDialog::BitBtn2Click() {
    close();
}

void TPickoraDialog::BitBtn3Click() {
    if (!form_.Memo1->hasLines()) {
        ShowMessage(QMessageBox::Information, QStringLiteral("Information"),
                    QStringLiteral("You must generate some Numbers before Printing!"));
        return;
    }
    {
        const WaitCursor hourglass;
        const ResultMemo& list = *form_.Memo1;
        // Between pages the window takes its pending input.
        printing_.Print(
            list.font(), list.palette().color(QPalette::WindowText),
            [&list] { return PrintOutContent(list); }, [] { QCoreApplication::processEvents(); });
    }
    ShowMessage(QMessageBox::Information, QStringLiteral("Information"),
                QStringLiteral("Numbers sent to Printer"));
}

void TPickoraDialog::BitBtn4Click() {
    // A fresh box for every press, gone when its modal run ends, whatever way it ends.
    const auto box = std::make_unique<TAboutBox>();
    ExecModal(*box);
}

void TPickoraDialog::ClearBitBtnClick() {
    ClearNumbers(*form_.Memo1);
}

void TPickoraDialog::DisplaySortedCheckBoxClick() {
    const bool sorted = form_.DisplaySortedCheckBox->isChecked();
    form_.AscendingOrderRadioButton->setEnabled(sorted);
    form_.DescendingOrderRadioButton->setEnabled(sorted);
}

void TPickoraDialog::closeEvent(QCloseEvent* event) {
    // Closing under an open print job would pull the window from under it and its
    // confirmation: the close comes once the job and its box are done.
    if (printing_.busy()) {
        closeAfterPrinting_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace pickora
