/*
 * The program's main window: a client area of a fixed size, whose controls sit at fixed places,
 * inside a scroll area, with buttons that draw, close, print, clear and show the About box. Each
 * button handler runs through guarded, and so through RunGuarded. Go gathers the two number boxes
 * and the sort options into a DrawRequest and passes it to Draw with the numbers store, the random
 * source and the window itself. An event filter on every control sends Enter, Esc, Tab and the C,
 * P and A letters to handleKey, and Tab walks tabOrder_ instead of Qt's focus chain. Printing and
 * closing share state: a close asked for during a print job waits in closeAfterPrinting_ until the
 * job ends.
 */
#include "shell/Main.h"

#include "draw/Draw.h"
#include "draw/Numbers.h"
#include "shell/About.h"
#include "shell/Application.h"
#include "shell/Glyphs.h"
#include "shell/MakeControl.h"
#include "shell/NumberEdit.h"
#include "shell/ResultMemo.h"
#include "shell/UpDown.h"
#include "shell/WrapLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace pickora {

namespace {

// A radio button takes the focus by Tab exactly while it is checked.
void FollowCheckedForTabStop(QRadioButton* button) {
    // ClickFocus still lets a mouse click focus an unchecked button; the button is the
    // connection's context, so the connection ends with it.
    const auto update = [button](bool checked) {
        button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    update(button->isChecked());
    QObject::connect(button, &QRadioButton::toggled, button, update);
}

// Matches FollowCheckedForTabStop for moveFocus, which walks tabOrder_ itself: a hidden or
// disabled control, or an unchecked radio button, is skipped.
bool IsTabStop(const QWidget* widget) {
    if (!widget->isEnabled() || !widget->isVisible())
        return false;
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget))
        return radio->isChecked();
    return true;
}

// The hourglass for as long as it is in scope.
class WaitCursor {
public:
    // Qt stacks override cursors, so a nested WaitCursor restores only its own; copying is deleted
    // so that one push is never popped twice.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Meta does not count, so Enter or Esc with only Meta acts as the bare key.
bool HasModifier(const QKeyEvent* key) {
    return key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

// Without a given source a ClockSeededSource is made, so source_ is never null afterwards.
TPickoraDialog::TPickoraDialog(std::unique_ptr<RandomSource> source, QWidget* parent)
    : QWidget(parent)
    , source_(source ? std::move(source) : std::make_unique<ClockSeededSource>()) {
    setObjectName(QStringLiteral("PickoraDialog"));
    setWindowTitle(QStringLiteral("Pickora"));
    buildControls();
    resize(ClientSize);
}

TPickoraDialog::~TPickoraDialog() = default;

void TPickoraDialog::buildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("ScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // The scroll area never takes the focus itself, so Tab never stops on the frame around the
    // controls.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scrollArea_);

    // The controls keep their places; the scroll bars appear when the window is smaller.
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(ClientSize);
    scrollArea_->setWidget(client);
    // With a widget that is not resizable, the client keeps ClientSize even in a larger window, so
    // each MakeControl rectangle stays a pixel place within it.
    scrollArea_->setWidgetResizable(false);

    ResultLabel = MakeControl<QLabel>(client, "ResultLabel", {16, 8, 105, 13},
                                      QStringLiteral("Your Ballpicks:"));
    ResultLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Memo1 = MakeControl<ResultMemo>(client, "Memo1", {16, 24, 105, 145});

    GoBitBtn =
        MakeControl<QPushButton>(client, "GoBitBtn", {32, 184, 75, 25}, QStringLiteral("Go!"));
    GoBitBtn->setDefault(true);
    BitBtn2 =
        MakeControl<QPushButton>(client, "BitBtn2", {120, 184, 75, 25}, QStringLiteral("&Close"));
    // BitBtn2 takes the style's standard cancel icon and stays out of the glyph loop below; its
    // icon size is set on its own afterwards.
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BitBtn3 =
        MakeControl<QPushButton>(client, "BitBtn3", {208, 184, 75, 25}, QStringLiteral("&Print"));
    ClearBitBtn = MakeControl<QPushButton>(client, "ClearBitBtn", {296, 184, 75, 25},
                                           QStringLiteral("Clear"));
    BitBtn4 =
        MakeControl<QPushButton>(client, "BitBtn4", {384, 184, 75, 25}, QStringLiteral("&About"));
    for (auto [button, glyph, size] :
         {std::tuple{GoBitBtn, "go", 18}, std::tuple{BitBtn3, "print", 16},
          std::tuple{ClearBitBtn, "clear", 16}, std::tuple{BitBtn4, "about", 20}}) {
        button->setIcon(
            GlyphIcon(QStringLiteral(":/pickora/glyphs/%1.png").arg(QLatin1String(glyph))));
        button->setIconSize(QSize(size, size));
    }
    BitBtn2->setIconSize(QSize(16, 16));

    NumberOptionsGroupBox = MakeControl<QGroupBox>(
        client, "NumberOptionsGroupBox", {136, 8, 169, 89}, QStringLiteral(" Number Options "));
    SortOptionsGroupBox = MakeControl<QGroupBox>(client, "SortOptionsGroupBox", {312, 8, 169, 89},
                                                 QStringLiteral(" Sort Options "));
    DisplayOptionsGroupBox = MakeControl<QGroupBox>(
        client, "DisplayOptionsGroupBox", {136, 104, 169, 65}, QStringLiteral(" Display Options "));
    // The caption sits on the frame's top line, so the controls' places inside fit.
    for (QGroupBox* box : {NumberOptionsGroupBox, SortOptionsGroupBox, DisplayOptionsGroupBox})
        box->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
            " left: 6px; padding: 0px; }"));

    NumbersRequiredLabel =
        MakeControl<WrapLabel>(NumberOptionsGroupBox, "NumbersRequiredLabel", {27, 15, 46, 26},
                               QStringLiteral("Numbers Required:"));
    SetsRequiredLabel = MakeControl<WrapLabel>(NumberOptionsGroupBox, "SetsRequiredLabel",
                                               {27, 47, 46, 26}, QStringLiteral("Sets Required:"));
    NumberEdit1 = MakeControl<NumberEdit>(NumberOptionsGroupBox, "NumberEdit1", {88, 16, 49, 25});
    UpDown1 = MakeControl<UpDown>(NumberOptionsGroupBox, "UpDown1", {137, 16, 15, 25});
    NumberEdit2 = MakeControl<NumberEdit>(NumberOptionsGroupBox, "NumberEdit2", {88, 48, 49, 25});
    UpDown2 = MakeControl<UpDown>(NumberOptionsGroupBox, "UpDown2", {137, 48, 15, 25});
    // Numbers start at 6 and sets at 1. The up-down allows up to 100, while a count over what Draw
    // accepts comes back as TooManyNumbers. A text that does not convert to an integer is reported
    // with the text quoted.
    for (auto [edit, spin, initial] :
         {std::tuple{NumberEdit1, UpDown1, 6}, std::tuple{NumberEdit2, UpDown2, 1}}) {
        edit->setValue(initial);
        spin->setRange(0, 100);
        spin->setPosition(initial);
        spin->setBuddy(edit);
        connect(edit, &NumberEdit::conversionFailed, this, [](const QString& text) {
            ShowFailure(QStringLiteral("'%1' is not a valid integer value").arg(text));
        });
    }

    DisplaySortedCheckBox =
        MakeControl<QCheckBox>(SortOptionsGroupBox, "DisplaySortedCheckBox", {16, 16, 97, 17},
                               QStringLiteral("Display Sorted"));
    AscendingOrderRadioButton =
        MakeControl<QRadioButton>(SortOptionsGroupBox, "AscendingOrderRadioButton",
                                  {16, 40, 113, 17}, QStringLiteral("Ascending Order"));
    DescendingOrderRadioButton =
        MakeControl<QRadioButton>(SortOptionsGroupBox, "DescendingOrderRadioButton",
                                  {16, 64, 113, 17}, QStringLiteral("Descending Order"));
    // Sorting starts off, so both order buttons start disabled with Ascending already chosen; only
    // DisplaySortedCheckBoxClick enables them.
    AscendingOrderRadioButton->setChecked(true);
    AscendingOrderRadioButton->setEnabled(false);
    DescendingOrderRadioButton->setEnabled(false);

    DisplayHorizontallyRadioButton =
        MakeControl<QRadioButton>(DisplayOptionsGroupBox, "DisplayHorizontallyRadioButton",
                                  {19, 16, 113, 17}, QStringLiteral("Display Horizontally"));
    DisplayVerticallyRadioButton =
        MakeControl<QRadioButton>(DisplayOptionsGroupBox, "DisplayVerticallyRadioButton",
                                  {19, 40, 113, 17}, QStringLiteral("Display Vertically"));
    DisplayHorizontallyRadioButton->setChecked(true);

    for (QRadioButton* radio : {AscendingOrderRadioButton, DescendingOrderRadioButton,
                                DisplayHorizontallyRadioButton, DisplayVerticallyRadioButton})
        FollowCheckedForTabStop(radio);
    // Labels, frames and the client never take the focus, so a click on them leaves the focus
    // where it was.
    for (QWidget* passive : std::initializer_list<QWidget*>{
             ResultLabel, NumberOptionsGroupBox, SortOptionsGroupBox, DisplayOptionsGroupBox,
             NumbersRequiredLabel, SetsRequiredLabel, client})
        passive->setFocusPolicy(Qt::NoFocus);

    // Both Qt's chain and moveFocus follow this order; Clear comes last, though on screen it sits
    // between Print and About.
    tabOrder_ = {GoBitBtn,
                 BitBtn2,
                 Memo1,
                 BitBtn3,
                 BitBtn4,
                 NumberEdit1,
                 NumberEdit2,
                 DisplaySortedCheckBox,
                 AscendingOrderRadioButton,
                 DescendingOrderRadioButton,
                 DisplayHorizontallyRadioButton,
                 DisplayVerticallyRadioButton,
                 ClearBitBtn};
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        setTabOrder(tabOrder_[i - 1], tabOrder_[i]);

    connect(GoBitBtn, &QPushButton::clicked, this,
            [this] { guarded(&TPickoraDialog::GoBitBtnClick); });
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { guarded(&TPickoraDialog::BitBtn2Click); });
    connect(BitBtn3, &QPushButton::clicked, this,
            [this] { guarded(&TPickoraDialog::BitBtn3Click); });
    connect(BitBtn4, &QPushButton::clicked, this,
            [this] { guarded(&TPickoraDialog::BitBtn4Click); });
    connect(ClearBitBtn, &QPushButton::clicked, this,
            [this] { guarded(&TPickoraDialog::ClearBitBtnClick); });
    connect(DisplaySortedCheckBox, &QCheckBox::clicked, this,
            [this] { guarded(&TPickoraDialog::DisplaySortedCheckBoxClick); });

    // One place decides what Enter, Esc, Tab and the access keys do, whatever has the focus.
    for (QWidget* widget : client->findChildren<QWidget*>())
        widget->installEventFilter(this);

    // Go starts with the focus, so a bare Enter right after start draws.
    GoBitBtn->setFocus(Qt::OtherFocusReason);
}

// One wrapper takes any handler as a member-function pointer, so that every button runs through
// RunGuarded the same way.
void TPickoraDialog::guarded(void (TPickoraDialog::*handler)()) {
    RunGuarded([this, handler] { (this->*handler)(); });
}

void TPickoraDialog::GoBitBtnClick() {
    DrawRequest request;
    // The boxes' texts are passed as typed, not as numbers.
    request.numbersRequired = NumberEdit1->text().toStdString();
    request.setsRequired = NumberEdit2->text().toStdString();
    request.displaySorted = DisplaySortedCheckBox->isChecked();
    request.descending = DescendingOrderRadioButton->isChecked();
    DrawOutcome outcome;
    {
        // The hourglass scope ends before any message box, so the box shows the normal cursor.
        const WaitCursor hourglass;
        outcome = Draw(request, TheNumbersStore(), *source_, *this);
    }
    if (outcome == DrawOutcome::TooManyNumbers) {
        ShowMessage(QMessageBox::Critical, QStringLiteral("Error"),
                    QStringLiteral("Maximum Number is 48."));
        // After TooManyNumbers the focus goes back to the box that holds the count.
        NumberEdit1->setFocus(Qt::OtherFocusReason);
    }
}

void TPickoraDialog::BitBtn2Click() {
    close();
}

void TPickoraDialog::BitBtn3Click() {
    // With an empty list no job is opened and the print code is never reached.
    if (!Memo1->hasLines()) {
        ShowMessage(QMessageBox::Information, QStringLiteral("Information"),
                    QStringLiteral("You must generate some Numbers before Printing!"));
        return;
    }
    {
        const WaitCursor hourglass;
        // The header's date and time are read when this lambda runs, not when it is made.
        const auto content = [this] {
            const QLocale locale = QLocale::system();
            const QString date = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
            const QString time = locale.toString(QTime::currentTime(), QLocale::LongFormat);
            PrintContent what;
            what.header = HeaderLines(date.toStdU32String(), time.toStdU32String());
            // The list as it is now: whatever is done to it while the job is open does not
            // reach this print-out.
            const QStringList lines = Memo1->displayLines();
            what.lines.reserve(static_cast<std::size_t>(lines.size()));
            for (const QString& line : lines)
                what.lines.push_back(line.toStdU32String());
            return what;
        };
        // The list's text colour goes to the print-out, so it prints in the box's ink.
        const QColor ink = Memo1->palette().color(QPalette::WindowText);
        // The guard runs when this block ends, however Print leaves; the close is queued rather
        // than called, so it comes after this handler has unwound, and only while no job is busy.
        const auto finished = qScopeGuard([this] {
            // A close asked for while the job was open comes now.
            if (closeAfterPrinting_ && !printing_.busy())
                QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        });
        // Between pages the window takes its pending input.
        printing_.Print(Memo1->font(), ink, content, [] { QCoreApplication::processEvents(); });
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
    ClearNumbers(*this);
}

// Connected to clicked, not toggled, so setChecked from code leaves the order buttons as they are.
void TPickoraDialog::DisplaySortedCheckBoxClick() {
    const bool sorted = DisplaySortedCheckBox->isChecked();
    AscendingOrderRadioButton->setEnabled(sorted);
    DescendingOrderRadioButton->setEnabled(sorted);
}

bool TPickoraDialog::DisplayVertically() const {
    return DisplayVerticallyRadioButton->isChecked();
}

void TPickoraDialog::Clear() {
    Memo1->clear();
}

void TPickoraDialog::AppendLines(std::string_view lines) {
    Memo1->appendLines(lines);
}

// Only events for the focused widget are taken, so a key that travels on to a parent is not
// handled twice; anything else goes to QWidget::eventFilter.
bool TPickoraDialog::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
        watched == QApplication::focusWidget()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::ShortcutOverride) {
            // Alt+letter stays a key press for handleKey, not one of Qt's own shortcuts.
            const bool alt =
                (key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier);
            // Only the three access letters are claimed, and not with Ctrl held; every other Alt
            // combination stays with Qt.
            if (alt &&
                (key->key() == Qt::Key_C || key->key() == Qt::Key_P || key->key() == Qt::Key_A)) {
                event->accept();
                return true;
            }
            return false;
        }
        return handleKey(static_cast<QWidget*>(watched), key);
    }
    return QWidget::eventFilter(watched, event);
}

// True means the key is used up; false lets the focused widget or Qt have it.
bool TPickoraDialog::handleKey(QWidget* focus, QKeyEvent* key) {
    const auto modifiers = key->modifiers();
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ctrl+Tab and Alt+Tab are left to Qt and the desktop.
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // Shift+Tab arrives as Backtab, and Tab with Shift held also counts as backward.
        moveFocus(focus, key->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focus == Memo1)
            return false; // a new line
        // With Shift, Ctrl or Alt held, Enter is swallowed without pressing anything.
        if (HasModifier(key))
            return true;
        // A focused push button is pressed; from any other control Enter presses Go if it is
        // enabled.
        if (auto* button = qobject_cast<QPushButton*>(focus))
            button->click();
        else if (GoBitBtn->isEnabled())
            GoBitBtn->click();
        return true;
    case Qt::Key_Escape:
        // Esc is always swallowed, but it presses Close only when no modifier is held.
        if (!HasModifier(key))
            BitBtn2->click();
        return true;
    default:
        break;
    }

    // The letters are fixed here, not read from the captions, so they must match the '&' letters
    // of "&Close", "&Print" and "&About".
    QPushButton* target = nullptr;
    switch (key->key()) {
    case Qt::Key_C:
        target = BitBtn2;
        break;
    case Qt::Key_P:
        target = BitBtn3;
        break;
    case Qt::Key_A:
        target = BitBtn4;
        break;
    default:
        return false;
    }
    // Ctrl or Meta with the letter is left to Qt.
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    // The bare letter is typed text in the number boxes and the list.
    if (!(modifiers & Qt::AltModifier) && !qobject_cast<QAbstractButton*>(focus))
        return false;
    // A disabled target still takes the key, so the letter is not typed into anything.
    if (target->isEnabled())
        target->click();
    return true;
}

// Tries each entry at most once, going round from the current control. When the focus is outside
// the list, forward starts before the first entry and backward after the last: with 13 entries,
// forward gives (-1 + 1 + 13) % 13 = 0, GoBitBtn. When no entry is a tab stop, the focus stays.
void TPickoraDialog::moveFocus(QWidget* from, bool forward) {
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    const auto found = std::find(tabOrder_.begin(), tabOrder_.end(), from);
    std::ptrdiff_t index =
        found == tabOrder_.end() ? (forward ? -1 : count) : found - tabOrder_.begin();
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        // Adding count keeps the sum non-negative, since -1 % 13 is -1 in C++.
        index = (index + (forward ? 1 : -1) + count) % count;
        QWidget* candidate = tabOrder_[static_cast<std::size_t>(index)];
        if (IsTabStop(candidate)) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void TPickoraDialog::closeEvent(QCloseEvent* event) {
    // Closing under an open print job would pull the window from under it.
    if (printing_.busy()) {
        // BitBtn3Click's scope guard reads this flag and queues the close once the job is done.
        closeAfterPrinting_ = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TPickoraDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // placed_ limits the fitting to the first show, so a window shown again keeps its size and
    // place.
    if (placed_)
        return;
    placed_ = true;
    // fitOuterSize reads the frame's thickness through frameGeometry, so it is run through
    // AfterFraming instead of here.
    AfterFraming(*this, [this] { fitOuterSize(); });
}

void TPickoraDialog::fitOuterSize() {
    if (isMaximized() || isMinimized() || isFullScreen())
        return;
    // OuterSize counts the frame, so the frame's thickness is taken off to get the inner size:
    // with a frame that adds 16 by 39, this is resize(OuterSize - QSize(16, 39)).
    resize(OuterSize - (frameGeometry().size() - size()));
    PlaceCentred(*this);
}

} // namespace pickora
