/*
 * Builds the main window's controls from the Controls table. A frameless scroll area holds a
 * fixed-size client area, and Place makes each control on it. Place looks up the control's row by
 * name, finds the parent by object name, creates the widget through the matching Made
 * specialisation, then names it, places it and gives it its spoken name. Order matters: a group
 * box must be made before the controls inside it. After all controls exist, focus policies are set
 * and the tab chain is linked from TabOrder.
 */
#include "PickoraForm.h"

#include "Glyphs.h"
#include "NumberEdit.h"
#include "ResultMemo.h"
#include "UpDown.h"
#include "WrapLabel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace pickora {

namespace {

// One control of the form: where it sits (left, top, width, height within its parent's
// client area), its caption or initial text, and the name a screen reader speaks when the
// caption is not it.
struct Control {
    // The object name, which Row and findChild both search for.
    const char* name;
    // Either "ClientArea" or the name of a row already made, for a control inside a group box.
    const char* parent;
    // Given in the parent's coordinates: a control inside a group box is placed relative to that
    // box.
    QRect place;
    // The caption. For a NumberEdit it is instead the initial value read as an integer, and
    // ResultMemo and UpDown ignore it.
    const char* text;
    // nullptr keeps Qt's default accessible name, which for most controls is the caption.
    const char* spoken;
};

// Row order does not decide creation order: Row searches by name, and the constructor decides the
// sequence.
const Control Controls[] = {
    {"ResultLabel", "ClientArea", {16, 8, 105, 13}, "Your Ballpicks:", nullptr},
    {"Memo1", "ClientArea", {16, 24, 105, 145}, "", "Your Ballpicks"},
    {"GoBitBtn", "ClientArea", {32, 184, 75, 25}, "Go!", nullptr},
    {"BitBtn2", "ClientArea", {120, 184, 75, 25}, "&Close", nullptr},
    {"BitBtn3", "ClientArea", {208, 184, 75, 25}, "&Print", nullptr},
    {"ClearBitBtn", "ClientArea", {296, 184, 75, 25}, "Clear", nullptr},
    {"BitBtn4", "ClientArea", {384, 184, 75, 25}, "&About", nullptr},
    {"NumberOptionsGroupBox", "ClientArea", {136, 8, 169, 89}, " Number Options ", nullptr},
    {"SortOptionsGroupBox", "ClientArea", {312, 8, 169, 89}, " Sort Options ", nullptr},
    {"DisplayOptionsGroupBox", "ClientArea", {136, 104, 169, 65}, " Display Options ", nullptr},
    {"NumbersRequiredLabel",
     "NumberOptionsGroupBox",
     {27, 15, 46, 26},
     "Numbers Required:",
     nullptr},
    {"SetsRequiredLabel", "NumberOptionsGroupBox", {27, 47, 46, 26}, "Sets Required:", nullptr},
    {"NumberEdit1", "NumberOptionsGroupBox", {88, 16, 49, 25}, "6", "Numbers Required"},
    {"UpDown1", "NumberOptionsGroupBox", {137, 16, 15, 25}, "", "Numbers Required spin"},
    {"NumberEdit2", "NumberOptionsGroupBox", {88, 48, 49, 25}, "1", "Sets Required"},
    {"UpDown2", "NumberOptionsGroupBox", {137, 48, 15, 25}, "", "Sets Required spin"},
    {"DisplaySortedCheckBox", "SortOptionsGroupBox", {16, 16, 97, 17}, "Display Sorted", nullptr},
    {"AscendingOrderRadioButton",
     "SortOptionsGroupBox",
     {16, 40, 113, 17},
     "Ascending Order",
     nullptr},
    {"DescendingOrderRadioButton",
     "SortOptionsGroupBox",
     {16, 64, 113, 17},
     "Descending Order",
     nullptr},
    {"DisplayHorizontallyRadioButton",
     "DisplayOptionsGroupBox",
     {19, 16, 113, 17},
     "Display Horizontally",
     nullptr},
    {"DisplayVerticallyRadioButton",
     "DisplayOptionsGroupBox",
     {19, 40, 113, 17},
     "Display Vertically",
     nullptr},
};

// Tab and Shift+Tab visit these in order, each while it can take the focus.
const char* const TabOrder[] = {
    "GoBitBtn",
    "BitBtn2",
    "Memo1",
    "BitBtn3",
    "BitBtn4",
    "NumberEdit1",
    "NumberEdit2",
    "DisplaySortedCheckBox",
    "AscendingOrderRadioButton",
    "DescendingOrderRadioButton",
    "DisplayHorizontallyRadioButton",
    "DisplayVerticallyRadioButton",
    "ClearBitBtn",
};

// A linear search by name. The assert only checks in debug builds that the name is in the table.
const Control& Row(const char* name) {
    const auto* row = std::find_if(std::begin(Controls), std::end(Controls),
                                   [name](const Control& c) { return qstrcmp(c.name, name) == 0; });
    Q_ASSERT(row != std::end(Controls));
    return *row;
}

// The primary template is declared but never defined, so asking for a widget type without a
// specialisation fails at link time.
template <class Widget> Widget* Made(QWidget& parent, const QString& text);
template <> QLabel* Made(QWidget& parent, const QString& text) {
    return new QLabel(text, &parent);
}
template <> WrapLabel* Made(QWidget& parent, const QString& text) {
    return new WrapLabel(text, &parent);
}
template <> ResultMemo* Made(QWidget& parent, const QString&) {
    return new ResultMemo(&parent);
}
template <> QPushButton* Made(QWidget& parent, const QString& text) {
    return new QPushButton(text, &parent);
}
template <> QGroupBox* Made(QWidget& parent, const QString& text) {
    return new QGroupBox(text, &parent);
}
// "6" gives setValue(6). QString::toInt yields 0 for text that is not a number.
template <> NumberEdit* Made(QWidget& parent, const QString& text) {
    auto* edit = new NumberEdit(&parent);
    edit->setValue(text.toInt());
    return edit;
}
template <> UpDown* Made(QWidget& parent, const QString&) {
    return new UpDown(&parent);
}
template <> QCheckBox* Made(QWidget& parent, const QString& text) {
    return new QCheckBox(text, &parent);
}
template <> QRadioButton* Made(QWidget& parent, const QString& text) {
    return new QRadioButton(text, &parent);
}

// Makes the control of the table's row name on its parent, already made.
template <class Widget> Widget* Place(QWidget& client, const char* name) {
    const Control& row = Row(name);
    // The parent is searched for under the client area by object name, so it must already exist
    // when this runs.
    QWidget* parent = qstrcmp(row.parent, "ClientArea") == 0
                          ? &client
                          : client.findChild<QWidget*>(QLatin1String(row.parent));
    Q_ASSERT(parent);
    Widget* widget = Made<Widget>(*parent, QString::fromUtf8(row.text));
    widget->setObjectName(QLatin1String(row.name));
    // For example, NumberEdit1 at (88, 16) inside NumberOptionsGroupBox, which sits at (136, 8),
    // lands at (224, 24) in the client area.
    widget->setGeometry(row.place);
    if (row.spoken)
        widget->setAccessibleName(QString::fromUtf8(row.spoken));
    return widget;
}

// A radio button takes the focus by Tab exactly while it is checked.
void FollowCheckedForTabStop(QRadioButton* button) {
    // StrongFocus takes both Tab and click, ClickFocus only a click. This is how Tab lands on the
    // checked button alone.
    const auto update = [button](bool checked) {
        button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // The current state is applied at once, and toggled keeps it up to date. The connection's
    // context is the button, so it ends with the button.
    update(button->isChecked());
    QObject::connect(button, &QRadioButton::toggled, button, update);
}

void SetGlyph(QPushButton* button, const char* glyph, int size) {
    button->setIcon(GlyphIcon(QStringLiteral(":/pickora/glyphs/%1.png").arg(QLatin1String(glyph))));
    button->setIconSize(QSize(size, size));
}

} // namespace

PickoraForm::PickoraForm(QWidget& window) {
    // Zero margins let the scroll area fill the whole window.
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    ScrollArea = new QScrollArea(&window);
    ScrollArea->setObjectName(QStringLiteral("ScrollArea"));
    ScrollArea->setFrameShape(QFrame::NoFrame);
    // The scroll area itself never takes the focus, so Tab moves only between the controls.
    ScrollArea->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(ScrollArea);

    // The controls keep their places; the scroll bars appear when the window is smaller.
    ClientArea = new QWidget;
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFixedSize(ClientSize);
    ScrollArea->setWidget(ClientArea);
    ScrollArea->setWidgetResizable(false);
    QWidget& client = *ClientArea;

    ResultLabel = Place<QLabel>(client, "ResultLabel");
    ResultLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Memo1 = Place<ResultMemo>(client, "Memo1");
    GoBitBtn = Place<QPushButton>(client, "GoBitBtn");
    BitBtn2 = Place<QPushButton>(client, "BitBtn2");
    BitBtn3 = Place<QPushButton>(client, "BitBtn3");
    ClearBitBtn = Place<QPushButton>(client, "ClearBitBtn");
    BitBtn4 = Place<QPushButton>(client, "BitBtn4");
    // Go is the default button, so Enter presses it.
    GoBitBtn->setDefault(true);
    SetGlyph(GoBitBtn, "go", 18);
    // The close button takes the style's cancel icon, not a glyph file.
    BitBtn2->setIcon(window.style()->standardIcon(QStyle::SP_DialogCancelButton));
    BitBtn2->setIconSize(QSize(16, 16));
    SetGlyph(BitBtn3, "print", 16);
    SetGlyph(ClearBitBtn, "clear", 16);
    SetGlyph(BitBtn4, "about", 20);

    NumberOptionsGroupBox = Place<QGroupBox>(client, "NumberOptionsGroupBox");
    SortOptionsGroupBox = Place<QGroupBox>(client, "SortOptionsGroupBox");
    DisplayOptionsGroupBox = Place<QGroupBox>(client, "DisplayOptionsGroupBox");
    // The caption sits on the frame's top line, so the controls' places inside fit.
    for (QGroupBox* box : {NumberOptionsGroupBox, SortOptionsGroupBox, DisplayOptionsGroupBox})
        box->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
            " left: 6px; padding: 0px; }"));

    NumbersRequiredLabel = Place<WrapLabel>(client, "NumbersRequiredLabel");
    SetsRequiredLabel = Place<WrapLabel>(client, "SetsRequiredLabel");
    NumberEdit1 = Place<NumberEdit>(client, "NumberEdit1");
    UpDown1 = Place<UpDown>(client, "UpDown1");
    NumberEdit2 = Place<NumberEdit>(client, "NumberEdit2");
    UpDown2 = Place<UpDown>(client, "UpDown2");
    // Each spin gets the range 0 to 100 and starts at its edit's value: 6 for NumberEdit1 and 1
    // for NumberEdit2.
    for (auto [edit, spin] : {std::pair{NumberEdit1, UpDown1}, std::pair{NumberEdit2, UpDown2}}) {
        spin->setRange(0, 100);
        spin->setPosition(edit->value());
        spin->setBuddy(edit);
    }

    DisplaySortedCheckBox = Place<QCheckBox>(client, "DisplaySortedCheckBox");
    AscendingOrderRadioButton = Place<QRadioButton>(client, "AscendingOrderRadioButton");
    DescendingOrderRadioButton = Place<QRadioButton>(client, "DescendingOrderRadioButton");
    // Ascending is preselected, but both order buttons start disabled because the Display Sorted
    // box starts unchecked.
    AscendingOrderRadioButton->setChecked(true);
    AscendingOrderRadioButton->setEnabled(false);
    DescendingOrderRadioButton->setEnabled(false);
    DisplayHorizontallyRadioButton = Place<QRadioButton>(client, "DisplayHorizontallyRadioButton");
    DisplayVerticallyRadioButton = Place<QRadioButton>(client, "DisplayVerticallyRadioButton");
    DisplayHorizontallyRadioButton->setChecked(true);

    for (QRadioButton* radio : {AscendingOrderRadioButton, DescendingOrderRadioButton,
                                DisplayHorizontallyRadioButton, DisplayVerticallyRadioButton})
        FollowCheckedForTabStop(radio);
    // Labels, group boxes and the client area take no focus, so focus stays among the tab stops.
    for (QWidget* passive : std::initializer_list<QWidget*>{
             ResultLabel, NumberOptionsGroupBox, SortOptionsGroupBox, DisplayOptionsGroupBox,
             NumbersRequiredLabel, SetsRequiredLabel, ClientArea})
        passive->setFocusPolicy(Qt::NoFocus);
    QWidget* previous = nullptr;
    // Each pair links the next name after the previous one: GoBitBtn, then BitBtn2, then Memo1,
    // and so on, with ClearBitBtn last.
    for (const char* name : TabOrder) {
        QWidget* next = client.findChild<QWidget*>(QLatin1String(name));
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace pickora
