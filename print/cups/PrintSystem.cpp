// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/cups/PrintSystem.h"

#include "print/PrintFailures.h"
#include "print/PrinterGone.h"
#include "print/cups/IppConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QSizeF>

#include <cups/cups.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace pickora {

namespace {

bool succeeded(ipp_t* response) {
    return ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// What the scheduler said with an answer's status.
std::string statusText(ipp_t* response) {
    const char* text =
        ippGetString(ippFindAttribute(response, "status-message", IPP_TAG_TEXT), 0, nullptr);
    return text && *text ? text : ippErrorString(ippGetStatusCode(response));
}

// A destination as the user names it, without its instance ("name/instance").
QByteArray withoutInstance(const QByteArray& destination) {
    const qsizetype slash = destination.indexOf('/');
    return slash < 0 ? destination : destination.first(slash);
}

// The destination a lpoptions file names as the default ("Default name[/instance] options").
QByteArray lpoptionsDefault(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine().simplified().split(' ');
        if (words.size() >= 2 && words[0].compare("Default", Qt::CaseInsensitive) == 0)
            return withoutInstance(words[1]);
    }
    return {};
}

// The printer the user chose, and where: the variable's name or the lpoptions file's path.
struct UserDefault {
    QByteArray name;
    QString setIn;
};

// The user's own default printer, found where libcups looks before it asks the scheduler:
// LPDEST, PRINTER (but not "lp"), the user's lpoptions, the system's lpoptions.
UserDefault userDefault() {
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty() && !(name == "lp" && qstrcmp(variable, "PRINTER") == 0))
            return {withoutInstance(name), QString::fromLatin1(variable)};
    }
    QStringList files;
    if (const QString home = qEnvironmentVariable("HOME"); !home.isEmpty())
        files << home + QStringLiteral("/.cups/lpoptions");
    files << qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups")) +
                 QStringLiteral("/lpoptions");
    for (const QString& file : files)
        if (QByteArray name = lpoptionsDefault(file); !name.isEmpty())
            return {std::move(name), QDir::toNativeSeparators(file)};
    return {};
}

} // namespace

PrintSystem::PrintSystem(double answerSeconds, std::function<bool()> whileWaiting,
                         PasswordPrompt askPassword)
    : connection_(std::make_unique<IppConnection>(answerSeconds, std::move(whileWaiting),
                                                  std::move(askPassword))) {}

PrintSystem::~PrintSystem() = default;

std::optional<QString> PrintSystem::defaultPrinter() {
    // Asked on this connection, not through cupsGetNamedDest, whose requests wait without
    // calling back; the user's own choice is read here as libcups reads it.
    const auto [chosen, setIn] = userDefault();
    const Ipp request(
        ippNewRequest(chosen.isEmpty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES));
    if (!chosen.isEmpty()) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/printers/%s", chosen.constData());
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    }
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    const Ipp response = connection_->exchange(request.get(), "/");
    if (ippGetStatusCode(response.get()) == IPP_STATUS_ERROR_NOT_FOUND) {
        if (chosen.isEmpty())
            return std::nullopt;
        //: %1 is the printer's name, %2 where the user set it: an environment variable's
        //: name (LPDEST, PRINTER) or a settings file's path.
        throw Failure(
            withParts(pickora::PrintSystem::tr("The default printer %1 set in %2 is not there"),
                      {chosen.toStdString(), setIn.toStdString()}));
    }
    if (!succeeded(response.get()))
        //: %1 is the print system's address, %2 its own reason.
        throw connection_->systemFailure(
            pickora::PrintSystem::tr("The print system at %1 did not name the default "
                                     "printer: %2"),
            statusText(response.get()));
    const char* name =
        ippGetString(ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME), 0, nullptr);
    if (name && *name)
        return QString::fromUtf8(name);
    if (!chosen.isEmpty())
        return QString::fromUtf8(chosen);
    return std::nullopt;
}

PrinterSettings PrintSystem::settings(const QString& printer) {
    const QByteArray name = printer.toUtf8();
    Ipp response;
    std::string notThere;
    for (const char* kind : {"printers", "classes"}) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/%s/%s", kind, name.constData());
        const Ipp request(ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        static const char* const wanted[] = {"media-col-default", "printer-resolution-default"};
        ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                      nullptr, wanted);
        response = connection_->exchange(request.get(), "/");
        if (succeeded(response.get())) {
            printerKind_ = kind;
            break;
        }
        if (ippGetStatusCode(response.get()) != IPP_STATUS_ERROR_NOT_FOUND)
            //: %1 is the print system's address, %2 the printer's name, %3 the system's own
            //: reason.
            throw Failure(withParts(
                pickora::PrintSystem::tr("The print system at %1 did not give the settings "
                                         "of the printer %2: %3"),
                {connection_->address(), printer.toStdString(), statusText(response.get())}));
        notThere = statusText(response.get());
        response.reset();
    }
    if (!response)
        throw PrinterGone(printer, notThere);

    PrinterSettings settings;
    if (ipp_t* media = ippGetCollection(
            ippFindAttribute(response.get(), "media-col-default", IPP_TAG_BEGIN_COLLECTION), 0)) {
        const auto value = [media](const char* name) {
            return ippGetInteger(ippFindAttribute(media, name, IPP_TAG_INTEGER), 0);
        };
        ipp_t* size =
            ippGetCollection(ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
        const int width = ippGetInteger(ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER), 0);
        const int length = ippGetInteger(ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER), 0);
        if (width > 0 && length > 0) {
            // Hundredths of millimetres.
            const QPageSize paper(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter,
                                  QString(), QPageSize::ExactMatch);
            const QMarginsF margins(
                value("media-left-margin") / 100.0, value("media-top-margin") / 100.0,
                value("media-right-margin") / 100.0, value("media-bottom-margin") / 100.0);
            settings.layout =
                QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
        }
    }
    if (ipp_attribute_t* attribute =
            ippFindAttribute(response.get(), "printer-resolution-default", IPP_TAG_RESOLUTION)) {
        ipp_res_t units = IPP_RES_PER_INCH;
        int vertical = 0;
        const int horizontal = ippGetResolution(attribute, 0, &vertical, &units);
        settings.resolution =
            units == IPP_RES_PER_CM ? static_cast<int>(std::lround(horizontal * 2.54)) : horizontal;
    }
    return settings;
}

void PrintSystem::submit(const QString& printer, const QString& pdfFile) {
    QFile file(pdfFile);
    if (!file.open(QIODevice::ReadOnly))
        throw unreadablePrintFile(pdfFile, file.errorString());
    // One Print-Job request with the document in it, not Create-Job then Send-Document: a
    // hand-over cut short then leaves no job behind, where an empty one would hold the queue
    // until the scheduler's own time-out.
    const QByteArray name = printer.toUtf8();
    const QByteArray resource = "/" + printerKind_ + "/" + name;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "%s", resource.constData());
    const Ipp request(ippNewRequest(IPP_OP_PRINT_JOB));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "");
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 CUPS_FORMAT_PDF);
    Ipp response;
    try {
        response = connection_->exchange(request.get(), resource.constData(), &file);
    } catch (const IppConnection::AnswerLost&) {
        //: %1 is the print system's address, %2 the printer's name.
        throw Failure(withParts(
            pickora::PrintSystem::tr("The connection to the print system at %1 broke before "
                                     "it confirmed the job: the printer %2 may have taken it"),
            {connection_->address(), printer.toStdString()}));
    }
    if (!succeeded(response.get()))
        throw Failure(jobNotTaken(printer, statusText(response.get())));
    if (ippGetInteger(ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER), 0) <= 0)
        //: %1 is the printer's name.
        throw Failure(
            withParts(pickora::PrintSystem::tr(
                          "The printer %1 did not take the job: the print system's answer "
                          "gives it no number"),
                      {printer.toStdString()}));
}

} // namespace pickora
