#pragma once

#include <QLabel>

namespace pickora {

// A caption that breaks its text at spaces over as many lines as its width needs.
class WrapLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrapLabel(const QString& text, QWidget* parent = nullptr,
                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
};

} // namespace pickora
