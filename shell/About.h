#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace pickora {

class WrapLabel;

// The About box: the program's icon, name and version and the maker's lines.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    static constexpr QSize ClientSize{298, 239};

    // The support paragraph from the maker's telephone number and e-mail address.
    static QString SupportText(const QString& phone, const QString& email);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    WrapLabel* SupportLabel;
    QPushButton* OKButton;
};

} // namespace pickora
