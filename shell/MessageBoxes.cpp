// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/MessageBoxes.h"

#include "shell/Application.h"
#include "shell/TitleRoom.h"
#include "shell/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <algorithm>

namespace pickora {

namespace {

// Past this a message is no sentence but pasted data.
constexpr qsizetype LongestShownText = 300;
// A message box never grows wider than this to fit a word.
constexpr int WidestWord = 400;

// Whether the box could show the text whole and stay on the screen.
bool fitsInABox(const QString& text, const QFontMetrics& metrics) {
    if (text.size() > LongestShownText)
        return false;
    const auto words = QStringView(text).split(QLatin1Char(' '));
    return std::all_of(words.begin(), words.end(), [&metrics](QStringView word) {
        return metrics.horizontalAdvance(word.toString()) <= WidestWord;
    });
}

// A message box is sized to its text; it is also made wide enough for its title, which the
// window manager would otherwise cut ("Infor… tion").
class MessageBox final : public QMessageBox {
public:
    MessageBox(Icon icon, const QString& title)
        : QMessageBox(icon, title, QString(), Ok) {
        // Only the main window can be minimised or maximised.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    }

protected:
    // The box sizes itself to its text when shown and again when its layout changes.
    void resizeEvent(QResizeEvent* event) override {
        QMessageBox::resizeEvent(event);
        const int room = titleRoom(windowTitle(), titleBarHeight());
        if (width() < room)
            setFixedWidth(room);
    }
};

} // namespace

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

int execModal(QDialog& dialog) {
    QPointer<QWidget> active = QApplication::activeWindow();
    const int result = dialog.exec();
    if (active)
        active->activateWindow();
    return result;
}

void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text) {
    MessageBox box(icon, title);
    box.setTextFormat(Qt::PlainText);
    const QFontMetrics metrics(programFont());
    if (!fitsInABox(text, metrics)) {
        // One line of the start, and the whole text behind "Show Details...": the box stays
        // on the screen and nothing is lost.
        box.setText(metrics.elidedText(text.first(std::min(text.size(), LongestShownText)),
                                       Qt::ElideRight, WidestWord));
        box.setDetailedText(text);
    } else {
        box.setText(text);
    }
    box.setEscapeButton(QMessageBox::Ok);
    useProgramFont(box);
    new WindowPlacement(box); // owned by the box
    execModal(box);
}

void showFailure(const QString& message) {
    showMessage(QMessageBox::Critical, applicationTitle(), withFullStop(message));
}

} // namespace pickora
