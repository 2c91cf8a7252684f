#pragma once

#include <QSize>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QWidget;

namespace pickora {

class NumberEdit;
class ResultMemo;
class UpDown;
class WrapLabel;

// The main window's controls, made and placed as designed: names, places, captions and
// initial states all come from one table. The window owns every control.
struct PickoraForm {
    explicit PickoraForm(QWidget& window);

    // The client area at 96 dpi; the window's outer size, frame included.
    static constexpr QSize ClientSize{495, 218};
    static constexpr QSize OuterSize{503, 245};

    QScrollArea* ScrollArea;
    QWidget* ClientArea;
    QLabel* ResultLabel;
    ResultMemo* Memo1;
    QPushButton* GoBitBtn;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* ClearBitBtn;
    QPushButton* BitBtn4;
    QGroupBox* NumberOptionsGroupBox;
    QGroupBox* SortOptionsGroupBox;
    QGroupBox* DisplayOptionsGroupBox;
    WrapLabel* NumbersRequiredLabel;
    WrapLabel* SetsRequiredLabel;
    NumberEdit* NumberEdit1;
    UpDown* UpDown1;
    NumberEdit* NumberEdit2;
    UpDown* UpDown2;
    QCheckBox* DisplaySortedCheckBox;
    QRadioButton* AscendingOrderRadioButton;
    QRadioButton* DescendingOrderRadioButton;
    QRadioButton* DisplayHorizontallyRadioButton;
    QRadioButton* DisplayVerticallyRadioButton;
};

} // namespace pickora
