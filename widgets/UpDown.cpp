// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "widgets/UpDown.h"

#include "core/ParsedInteger.h"
#include "widgets/NumberEdit.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

namespace pickora {

namespace {

// A screen reader meets the pair of arrows as a spin control with a value in its range,
// which it can read and set.
class AccessibleUpDown final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // The widget is reported with the SpinBox role, and value() gives its value.
    explicit AccessibleUpDown(UpDown* spin)
        : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    // Asked for the value interface, the object returns itself, so a screen reader reaches
    // currentValue, setCurrentValue and the bounds below.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value)
            return QString::number(spin()->value());
        return QAccessibleWidget::text(type);
    }
    QVariant currentValue() const override { return spin()->value(); }
    void setCurrentValue(const QVariant& value) override {
        // A set value goes through step with the difference, so it is clamped, written into the
        // box and announced. For example, value 5 set to 8 calls step(3).
        spin()->step(value.toInt() - spin()->value());
    }
    QVariant maximumValue() const override { return spin()->maximum(); }
    QVariant minimumValue() const override { return spin()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDown* spin() const { return static_cast<UpDown*>(widget()); }
};

// The factory matches the class name string with its namespace. For any other class it returns
// nullptr, so that object gets an interface some other way.
QAccessibleInterface* accessibleUpDown(const QString& className, QObject* object) {
    if (className == QLatin1String("pickora::UpDown") && object->isWidgetType())
        return new AccessibleUpDown(static_cast<UpDown*>(object));
    return nullptr;
}

QString spokenName(Qt::ArrowType arrow) {
    if (arrow == Qt::UpArrow)
        //: The arrow that steps the number up, as a screen reader names it.
        return UpDown::tr("Up");
    //: The arrow that steps the number down, as a screen reader names it.
    return UpDown::tr("Down");
}

// The arrow takes no focus, so clicking it leaves the focus and the text in the number box.
QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(spokenName(arrow));
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    // Steady repeat while held: the spin control never speeds up.
    button->setAutoRepeat(true);
    // The first repeat comes after 400 ms, then one step every 100 ms, or ten steps a second.
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(100);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
    , up_(makeArrow(this, Qt::UpArrow, QStringLiteral("up")))
    , down_(makeArrow(this, Qt::DownArrow, QStringLiteral("down"))) {
    setFocusPolicy(Qt::NoFocus);
    // A function-local static is initialised once, so the factory is installed on the first
    // construction only.
    static const bool accessible = (QAccessible::installFactory(accessibleUpDown), true);
    Q_UNUSED(accessible);
    // clicked is emitted for each auto-repeat as well, so holding an arrow steps repeatedly.
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

// The filter is removed from the old box first, so its arrow keys stop stepping; nullptr detaches
// the box.
void UpDown::setBuddy(NumberEdit* buddy) {
    if (buddy_)
        buddy_->removeEventFilter(this);
    buddy_ = buddy;
    if (buddy_)
        buddy_->installEventFilter(this);
}

void UpDown::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // A maximum below the minimum is raised to it: setRange(10, 5) gives 10..10. The current
    // position is clamped into the new range.
    maximum_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, minimum_, maximum_);
}

void UpDown::setPosition(int position) {
    position_ = std::clamp(position, minimum_, maximum_);
}

int UpDown::value() const {
    // The box may have been typed into since the last step: what it shows counts.
    if (buddy_) {
        // The box's text is parsed without range bounds and then clamped: with range 0..100, a box
        // showing "250" gives 100. Text that is no integer falls back to position_.
        if (const ParsedInteger shown = parseInteger(buddy_->text().toStdString()); shown.isValue())
            return std::clamp(shown.value, minimum_, maximum_);
    }
    return position_;
}

void UpDown::step(int delta) {
    // Stepping starts from value(), not position_, so a typed number counts: with position 3 and
    // the box showing "7", step(1) gives 8.
    position_ = std::clamp(value() + delta, minimum_, maximum_);
    if (buddy_)
        buddy_->setValue(position_);
    // The event tells screen readers about the new position even when the clamp left it unchanged.
    QAccessibleValueChangeEvent changed(this, position_);
    QAccessible::updateAccessibility(&changed);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true consumes the key, so the line edit never sees it. The text is selected
        // afterwards, so the next typed digit replaces it.
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            step(key->key() == Qt::Key_Up ? 1 : -1);
            buddy_->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The up arrow gets height / 2 rounded down and the down arrow the rest: a height of 21 gives
    // 10 and 11.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

} // namespace pickora
