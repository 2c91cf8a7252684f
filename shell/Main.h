#pragma once

#include "draw/RandomSource.h"
#include "draw/ResultList.h"
#include "print/Printing.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace pickora {

class NumberEdit;
class ResultMemo;
class UpDown;
class WrapLabel;

// The main window: the result list, the number and option boxes and the five buttons.
class TPickoraDialog : public QWidget, private ResultList {
    Q_OBJECT
public:
    // source: where draws take their numbers; the window's own clock-seeded one when null.
    explicit TPickoraDialog(std::unique_ptr<RandomSource> source = nullptr,
                            QWidget* parent = nullptr);
    ~TPickoraDialog() override;

    ResultMemo* resultList() const { return Memo1; }
    Printing& printing() { return printing_; }

    // The window's size at 96 dpi, frame included, and its client area's design size.
    static constexpr QSize OuterSize{503, 245};
    static constexpr QSize ClientSize{495, 218};

public slots:
    void GoBitBtnClick();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void ClearBitBtnClick();
    void DisplaySortedCheckBoxClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ResultList, on Memo1.
    bool DisplayVertically() const override;
    void Clear() override;
    void AppendLines(std::string_view lines) override;

    void buildControls();
    bool handleKey(QWidget* focus, QKeyEvent* key);
    void moveFocus(QWidget* from, bool forward);
    void fitOuterSize();
    void guarded(void (TPickoraDialog::*handler)());

    std::unique_ptr<RandomSource> source_;
    Printing printing_;
    bool closeAfterPrinting_ = false;
    bool placed_ = false;

    QScrollArea* scrollArea_ = nullptr;
    QLabel* ResultLabel = nullptr;
    ResultMemo* Memo1 = nullptr;
    QPushButton* GoBitBtn = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* ClearBitBtn = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QGroupBox* NumberOptionsGroupBox = nullptr;
    QGroupBox* SortOptionsGroupBox = nullptr;
    QGroupBox* DisplayOptionsGroupBox = nullptr;
    WrapLabel* NumbersRequiredLabel = nullptr;
    WrapLabel* SetsRequiredLabel = nullptr;
    NumberEdit* NumberEdit1 = nullptr;
    UpDown* UpDown1 = nullptr;
    NumberEdit* NumberEdit2 = nullptr;
    UpDown* UpDown2 = nullptr;
    QCheckBox* DisplaySortedCheckBox = nullptr;
    QRadioButton* AscendingOrderRadioButton = nullptr;
    QRadioButton* DescendingOrderRadioButton = nullptr;
    QRadioButton* DisplayHorizontallyRadioButton = nullptr;
    QRadioButton* DisplayVerticallyRadioButton = nullptr;

    // The tab stops of the whole window, in order.
    std::vector<QWidget*> tabOrder_;
};

} // namespace pickora
