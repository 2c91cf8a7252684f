// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/PickoraDialog.h"

#include "core/Conversion.h"
#include "draw/ClockSeededSource.h"
#include "draw/Draw.h"
#include "draw/Numbers.h"
#include "resources/Glyphs.h"
#include "shell/About.h"
#include "shell/Application.h"
#include "shell/DialogKeys.h"
#include "shell/ListPrintOut.h"
#include "shell/MessageBoxes.h"
#include "shell/MirroredPlaces.h"
#include "shell/WaitCursor.h"
#include "shell/WindowPlacement.h"
#include "ui_PickoraDialog.h"

#include <QCloseEvent>
#include <QLocale>
#include <QStyle>

namespace pickora {

namespace {

// A radio button takes the focus by Tab exactly while it is checked.
void followCheckedForTabStop(QRadioButton* button) {
    const auto update = [button](bool checked) {
        button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    update(button->isChecked());
    QObject::connect(button, &QRadioButton::toggled, button, update);
}

void setGlyph(QPushButton* button, const char* glyph, int size) {
    button->setIcon(glyphIcon(QStringLiteral(":/pickora/glyphs/%1.png").arg(QLatin1String(glyph))));
    button->setIconSize(QSize(size, size));
}

} // namespace

TPickoraDialog::TPickoraDialog(std::unique_ptr<RandomSource> source, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , source_(source ? std::move(source) : std::make_unique<ClockSeededSource>())
    , ui_(std::make_unique<Ui::PickoraDialog>()) {
    ui_->setupUi(this);
    useProgramFont(*this);
    setUpControls();
    new MirroredPlaces(*this);                        // owned by the window
    new WindowPlacement(*this, OuterSize);            // owned by the window
    new DialogKeys(*this, *ui_->BitBtn2, *ui_->Memo1, // owned by the window
                   {ui_->BitBtn2, ui_->BitBtn3, ui_->BitBtn4});
    // The task bar's text where the platform keeps one apart from the caption.
    setWindowIconText(applicationTitle());
    connectHandlers();
    ui_->GoBitBtn->setFocus(Qt::OtherFocusReason);
}

TPickoraDialog::~TPickoraDialog() = default;

void TPickoraDialog::setUpControls() {
    setGlyph(ui_->GoBitBtn, "go", 18);
    ui_->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    ui_->BitBtn2->setIconSize(QSize(16, 16));
    setGlyph(ui_->BitBtn3, "print", 16);
    setGlyph(ui_->ClearBitBtn, "clear", 16);
    setGlyph(ui_->BitBtn4, "about", 20);
    // A screen reader reads each number box with its caption.
    ui_->NumbersRequiredLabel->setBuddy(ui_->NumberEdit1);
    ui_->SetsRequiredLabel->setBuddy(ui_->NumberEdit2);
    for (auto [edit, spin] :
         {std::pair{ui_->NumberEdit1, ui_->UpDown1}, std::pair{ui_->NumberEdit2, ui_->UpDown2}}) {
        spin->setRange(0, 100);
        spin->setPosition(edit->value());
        spin->setBuddy(edit);
    }
    for (QRadioButton* radio :
         {ui_->AscendingOrderRadioButton, ui_->DescendingOrderRadioButton,
          ui_->DisplayHorizontallyRadioButton, ui_->DisplayVerticallyRadioButton})
        followCheckedForTabStop(radio);
}

void TPickoraDialog::connectHandlers() {
    // Every handler runs guarded: a failure escaping it reaches the error box. A close asked
    // for while a print job was open comes once that job's handler and its box are done.
    const auto on = [this](QAbstractButton* button, void (TPickoraDialog::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] {
            runGuarded([this, handler] { (this->*handler)(); });
            closeIfDeferred();
        });
    };
    on(ui_->GoBitBtn, &TPickoraDialog::GoBitBtnClick);
    on(ui_->BitBtn2, &TPickoraDialog::BitBtn2Click);
    on(ui_->BitBtn3, &TPickoraDialog::BitBtn3Click);
    on(ui_->BitBtn4, &TPickoraDialog::BitBtn4Click);
    on(ui_->ClearBitBtn, &TPickoraDialog::ClearBitBtnClick);
    // Whatever checks the box (a click, a key, a screen reader's toggle), the order options
    // follow it.
    connect(ui_->DisplaySortedCheckBox, &QCheckBox::toggled, this,
            [this] { runGuarded([this] { DisplaySortedCheckBoxClick(); }); });
    for (NumberEdit* edit : {ui_->NumberEdit1, ui_->NumberEdit2})
        connect(edit, &NumberEdit::conversionFailed, this, &TPickoraDialog::showConversionFailure);
    connect(ui_->Memo1, &ResultMemo::insertRefused, this, [](qsizetype longestRun) {
        showMessage(QMessageBox::Critical, tr("Error"),
                    tr("The text was not added: its runs of characters without a "
                       "space are too long for the list to show (the longest has %1).")
                        .arg(QLocale().toString(longestRun)));
    });
}

void TPickoraDialog::showConversionFailure(const QString& text) {
    showFailure(QString::fromStdString(conversionFailureMessage(text.toStdString())));
}

void TPickoraDialog::closeIfDeferred() {
    if (closeDeferred_ && !printing_.busy()) {
        closeDeferred_ = false;
        close();
    }
}

void TPickoraDialog::GoBitBtnClick() {
    DrawRequest request;
    request.numbersRequired = ui_->NumberEdit1->text().toStdString();
    request.setsRequired = ui_->NumberEdit2->text().toStdString();
    request.displaySorted = ui_->DisplaySortedCheckBox->isChecked();
    request.descending = ui_->DescendingOrderRadioButton->isChecked();
    request.displayVertically = ui_->DisplayVerticallyRadioButton->isChecked();
    DrawOutcome outcome;
    {
        const WaitCursor hourglass;
        outcome = draw(request, theNumbersStore(), *source_, *ui_->Memo1);
    }
    if (outcome == DrawOutcome::TooManyNumbers) {
        showMessage(QMessageBox::Critical, tr("Error"), tr("Maximum Number is 48."));
        ui_->NumberEdit1->setFocus(Qt::OtherFocusReason);
    }
}

void TPickoraDialog::BitBtn2Click() {
    close();
}

void TPickoraDialog::BitBtn3Click() {
    if (!ui_->Memo1->hasLines()) {
        showMessage(QMessageBox::Information, tr("Information"),
                    tr("You must generate some Numbers before Printing!"));
        return;
    }
    {
        const WaitCursor hourglass;
        const ResultMemo& list = *ui_->Memo1;
        ListPrintOut printOut(list);
        printing_.print(list.font(), list.palette().color(QPalette::WindowText), printOut);
    }
    showMessage(QMessageBox::Information, tr("Information"), tr("Numbers sent to Printer"));
}

void TPickoraDialog::BitBtn4Click() {
    // A fresh box for every press, gone when its modal run ends, whatever way it ends.
    const auto box = std::make_unique<TAboutBox>();
    execModal(*box);
}

void TPickoraDialog::ClearBitBtnClick() {
    ClearNumbers(*ui_->Memo1);
}

void TPickoraDialog::DisplaySortedCheckBoxClick() {
    const bool sorted = ui_->DisplaySortedCheckBox->isChecked();
    ui_->AscendingOrderRadioButton->setEnabled(sorted);
    ui_->DescendingOrderRadioButton->setEnabled(sorted);
}

void TPickoraDialog::closeEvent(QCloseEvent* event) {
    // Closing under an open print job would pull the window from under it and its
    // confirmation: the close comes once the job and its box are done.
    if (printing_.busy()) {
        closeDeferred_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace pickora
