// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "draw/RandomSource.h"
#include "print/Printing.h"

#include <QDialog>

#include <memory>

class PickoraDialogProbe;

namespace Ui {
class PickoraDialog;
}

namespace pickora {

// The main window: the result list, the number and option boxes and the five buttons. The
// form (PickoraDialog.ui) holds the controls, their places, captions and tab order; the
// window gives them their behaviour. Built on Qt's dialog, so the focused push button is
// the default one while it has the focus.
class TPickoraDialog : public QDialog {
    Q_OBJECT
public:
    // source: where draws take their numbers; the window's own clock-seeded one when null.
    explicit TPickoraDialog(std::unique_ptr<RandomSource> source = nullptr,
                            QWidget* parent = nullptr);
    ~TPickoraDialog() override;

    // The client area at 96 dpi; the window's outer size, frame included.
    static constexpr QSize ClientSize{495, 218};
    static constexpr QSize OuterSize{503, 245};

public slots:
    void GoBitBtnClick();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void ClearBitBtnClick();
    void DisplaySortedCheckBoxClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ::PickoraDialogProbe; // the tests read the print job's state

    void setUpControls();
    void connectHandlers();
    void showConversionFailure(const QString& text);
    void closeIfDeferred();

    std::unique_ptr<RandomSource> source_;
    std::unique_ptr<Ui::PickoraDialog> ui_;
    Printing printing_;
    bool closeDeferred_ = false;
};

} // namespace pickora
