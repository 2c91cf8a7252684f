// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/MessageBoxes.h"

#include "shell/Application.h"
#include "shell/TitleRoom.h"
#include "shell/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace pickora {

namespace {

// Past this a message is no sentence but pasted data.
constexpr qsizetype LongestShownText = 300;
// A message box never grows wider than this to fit a word.
constexpr int WidestWord = 400;

// Whether the box could show the text whole and stay on the screen: no piece between two
// places a line may break is wider than the box may grow. Chinese and Japanese break between
// their characters, without spaces.
bool fitsInABox(const QString& text, const QFontMetrics& metrics) {
    if (text.size() > LongestShownText)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        const qsizetype end = breaks.position();
        if (metrics.horizontalAdvance(text.mid(start, end - start).trimmed()) > WidestWord)
            return false;
        start = end;
    }
    return true;
}

// Chinese and Japanese writing (kana, the ideographs), whose sentences end in "。".
bool isIdeographicWriting(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) ||
           (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFF66 && u <= 0xFF9F);
}

// Their punctuation: the ideographic full stop and brackets, the full-width forms.
bool isIdeographicPunctuation(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF01 && u <= 0xFF65);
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
    if (message.isEmpty() || isIdeographicPunctuation(message.back()))
        return message;
    if (isIdeographicWriting(message.back()))
        return message + QChar(0x3002);
    if (message.back() > QLatin1Char('.'))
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
