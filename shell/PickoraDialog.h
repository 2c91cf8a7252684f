#pragma once

#include "PickoraForm.h"
#include "Printing.h"
#include "RandomSource.h"

#include <QDialog>

#include <memory>

namespace pickora {

class WindowPlacement;

// The main window: the result list, the number and option boxes and the five buttons. Built
// on Qt's dialog, so the focused push button is the default one while it has the focus.
class TPickoraDialog : public QDialog {
    Q_OBJECT
public:
    // source: where draws take their numbers; the window's own clock-seeded one when null.
    explicit TPickoraDialog(std::unique_ptr<RandomSource> source = nullptr,
                            QWidget* parent = nullptr);
    ~TPickoraDialog() override;

    ResultMemo* resultList() const { return form_.Memo1; }
    Printing& printing() { return printing_; }
    const WindowPlacement& placement() const { return *placement_; }

    static constexpr QSize OuterSize = PickoraForm::OuterSize;
    static constexpr QSize ClientSize = PickoraForm::ClientSize;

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
    void connectHandlers();
    void showConversionFailure(const QString& text);

    std::unique_ptr<RandomSource> source_;
    Printing printing_;
    PickoraForm form_;
    WindowPlacement* placement_; // owned by the window, as its keyboard rules are
    bool closeAfterPrinting_ = false;
};

} // namespace pickora
