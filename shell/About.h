// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutBox;
}

namespace pickora {

// The About box: the program's icon, name and version and the maker's lines. The form
// (AboutBox.ui) holds the controls; the maker's lines and the icon come in here.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    static constexpr QSize ClientSize{298, 239};

    // The support paragraph from the maker's telephone number and e-mail address; the number
    // stays on one line.
    static QString supportText(const QString& phone, const QString& email);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::AboutBox> ui_;
};

} // namespace pickora
