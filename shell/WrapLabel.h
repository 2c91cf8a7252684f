#pragma once

#include <QWidget>

namespace pickora {

// A caption that breaks its text at spaces over as many lines as its width needs, one font
// height apart, so that two lines fit in two character heights.
class WrapLabel : public QWidget {
    Q_OBJECT
public:
    explicit WrapLabel(const QString& text, QWidget* parent = nullptr,
                       Qt::Alignment alignment = Qt::AlignLeft);

    QString text() const { return text_; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return alignment_; }

    // The text's lines as they are shown at a width.
    QStringList linesForWidth(int width) const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Qt::Alignment alignment_;
};

} // namespace pickora
